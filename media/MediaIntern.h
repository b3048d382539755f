#pragma once

// Shared by the sources of media/ only.
namespace AudioApparaat
{
// Counts the openings of the device: a sound prepared for one opening is not used in another,
// whose format may differ.
int Openingsnummer();
} // namespace AudioApparaat
