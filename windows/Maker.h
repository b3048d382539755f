#pragma once

// The maker of the program, as the information window shows and opens it. A distributor
// changes these two lines and nothing else.
namespace Maker
{

inline constexpr char MailAdres[] = "info@telvix.example";
inline constexpr char WebAdres[] = "http://www.telvix.example";

} // namespace Maker
