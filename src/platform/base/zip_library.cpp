/*
 * Loads libzip at run time and hands out its functions as one table of typed pointers. The first
 * call of libzip opens the library and looks up each name; later calls return the same table.
 */
#include "platform/base/zip_library.hpp"

#include "platform/base/system_library.hpp"

namespace talvoren {

// The static is initialised once, even when several threads arrive together. If loading throws, it
// stays uninitialised and the next call tries again.
const ZipLibrary& libzip() {
    static const ZipLibrary functions = [] {
        const SystemLibrary library{TALVOREN_ZIP_LIBRARY, "The library for zip files (libzip)"};
        // The entries must keep the order in which ZipLibrary declares them, as designated
        // initialisers require. Each name appears as member, type and string, and the compiler
        // cannot compare the string with the other two: a wrong string would give a pointer of the
        // wrong signature. The types come from zip.h inside decltype, which is not evaluated, so
        // naming them here creates no link-time need for libzip. A member left out here would be a
        // null pointer.
        return ZipLibrary{
            .zip_close = library.function<decltype(&::zip_close)>("zip_close"),
            .zip_discard = library.function<decltype(&::zip_discard)>("zip_discard"),
            .zip_error_fini = library.function<decltype(&::zip_error_fini)>("zip_error_fini"),
            .zip_error_init = library.function<decltype(&::zip_error_init)>("zip_error_init"),
            .zip_error_init_with_code =
                library.function<decltype(&::zip_error_init_with_code)>("zip_error_init_with_code"),
            .zip_error_strerror = library.function<decltype(&::zip_error_strerror)>("zip_error_strerror"),
            .zip_fclose = library.function<decltype(&::zip_fclose)>("zip_fclose"),
            .zip_file_add = library.function<decltype(&::zip_file_add)>("zip_file_add"),
            .zip_file_get_external_attributes =
                library.function<decltype(&::zip_file_get_external_attributes)>("zip_file_get_external_attributes"),
            .zip_file_replace = library.function<decltype(&::zip_file_replace)>("zip_file_replace"),
            .zip_file_strerror = library.function<decltype(&::zip_file_strerror)>("zip_file_strerror"),
            .zip_fopen_index = library.function<decltype(&::zip_fopen_index)>("zip_fopen_index"),
            .zip_fread = library.function<decltype(&::zip_fread)>("zip_fread"),
            .zip_get_num_entries = library.function<decltype(&::zip_get_num_entries)>("zip_get_num_entries"),
            .zip_open = library.function<decltype(&::zip_open)>("zip_open"),
            .zip_open_from_source = library.function<decltype(&::zip_open_from_source)>("zip_open_from_source"),
            .zip_set_file_compression =
                library.function<decltype(&::zip_set_file_compression)>("zip_set_file_compression"),
            .zip_source_buffer = library.function<decltype(&::zip_source_buffer)>("zip_source_buffer"),
            .zip_source_buffer_create =
                library.function<decltype(&::zip_source_buffer_create)>("zip_source_buffer_create"),
            .zip_source_free = library.function<decltype(&::zip_source_free)>("zip_source_free"),
            .zip_stat = library.function<decltype(&::zip_stat)>("zip_stat"),
            .zip_stat_index = library.function<decltype(&::zip_stat_index)>("zip_stat_index"),
            .zip_strerror = library.function<decltype(&::zip_strerror)>("zip_strerror"),
        };
    }();
    return functions;
}

} // namespace talvoren
