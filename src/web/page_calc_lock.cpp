#include "web/page_calc_lock.h"

namespace natal {

std::mutex PageCalcLock;

}  // namespace natal
