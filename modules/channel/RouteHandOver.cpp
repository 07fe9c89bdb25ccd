#include "RouteHandOver.h"

TRouteHandOver RouteHandOver;

// Stands in until the execution dialog's unit is linked in; its own definition takes the place.
__attribute__((weak)) void OpenOrderExecute(int, const QString&, const QString&, const QString&, const QString&) {}
