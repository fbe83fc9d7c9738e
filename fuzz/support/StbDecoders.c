/* The picture and Vorbis decoders compiled into the fuzz targets from the installed stb
 * headers, so that they carry the coverage and AddressSanitizer instrumentation the
 * prebuilt libstb.so lacks; the executable's definitions take precedence over the library's. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_vorbis.h>
