// PNG files built chunk by chunk, for tests of files no encoder would write:
// streams that inflate far beyond their image, text chunks that inflate to
// megabytes.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

// A 32-bit number as PNG writes it, most significant byte first.
std::string be32(std::uint32_t value);

// One chunk: its length, type, data and CRC.
std::string chunk(const std::string& type, const std::string& data);

// Deflates `input` in the stream so far with `flush` (Z_SYNC_FLUSH ends at a
// byte boundary, so that the bytes can be repeated when what they encode
// repeats; Z_FINISH ends the stream).
std::string deflated(z_stream& z, const std::string& input, int flush);

// `bytes` deflated as one whole zlib stream.
std::string deflated(const std::string& bytes);
