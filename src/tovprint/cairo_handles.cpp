/*
 * Collects what cairo writes, chunk after chunk, in a string that must outlive the writing.
 */
#include "tovprint/cairo_handles.h"

namespace tovprint {

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace tovprint
