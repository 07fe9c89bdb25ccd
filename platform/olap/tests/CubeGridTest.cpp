#include <gtest/gtest.h>

#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"
