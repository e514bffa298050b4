// The pictures of the plots form: the value-band icons of altitude, exposition and
// inclination and the pictures of the slope terms, each under its resource number. They
// are drawn here (32 by 32 pixels), so the program carries no picture files.
#pragma once

#include <QPixmap>
#include <QString>

namespace plotpictures {

// Resource numbers of the bands; 0: no picture.
int AltitudeIconId(int metres);
int ExpositionIconId(double degrees);
int InclinationIconId(double degrees);
// Resource numbers of the slope terms (exact comparison); 0 for any other term.
int SlopeComplexityIconId(const QString& term);
int SlopePositionIconId(const QString& term);
int SlopeShapeIconId(const QString& term);

// The picture of a resource number; a null pixmap for 0 or an unknown number.
QPixmap Picture(int id);

} // namespace plotpictures
