#pragma once

#include <QImage>
#include <QSize>

// The ten photographs of the slide show: painted Irish landscapes, portrait, at twice the
// size of the photo box so they stay sharp on high-density screens.
namespace Landschappen
{

constexpr int Aantal = 10;
QSize Maat();
QImage Ierland(int nummer); // 1 .. Aantal

} // namespace Landschappen
