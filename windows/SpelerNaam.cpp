/*
 * The one definition of the child's name the header declares.
 */
#include "SpelerNaam.h"

QString SpelerNaam;
