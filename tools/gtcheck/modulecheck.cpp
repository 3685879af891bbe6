/*
 * Parses module bytes with libopenmpt and reports whether they load and how many orders they have,
 * or the exception's message when they do not.
 */
#include "tools/gtcheck/modulecheck.h"

#include <libopenmpt/libopenmpt.hpp>

#include <sstream>

namespace check {

ModuleInfo inspectModule(const std::vector<std::uint8_t>& bytes)
{
    ModuleInfo info;
    try {
        std::ostringstream log;
        openmpt::module module(bytes, log);
        info.loads = true;
        info.orders = module.get_num_orders();
    } catch (const std::exception& e) {
        info.error = e.what();
    }
    return info;
}

} // namespace check
