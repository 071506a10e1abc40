#pragma once
// A chart header that reaches up into the drawing layer: the include check
// must reject it.
#include "chart/compute_chart.h"
#include "drawing/wheel.h"
