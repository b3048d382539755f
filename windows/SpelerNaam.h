#pragma once

#include <QString>

// The child's name, given at start-up; empty until the name prompt has been answered.
extern QString SpelerNaam;
