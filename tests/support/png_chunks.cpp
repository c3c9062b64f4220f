/*
 * Builds PNG chunks and zlib streams in memory as byte strings; the one-shot deflated runs the
 * streaming one on a stream of its own.
 */
#include "support/png_chunks.h"

std::string be32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data)
{
    std::string body = type + data;
    // The CRC covers type and data but not the length, which counts the data alone.
    auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc);
}

std::string deflated(z_stream& z, const std::string& input, int flush)
{
    std::string out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(input.size());
    unsigned char buffer[65536];
    // A completely filled buffer may mean that more output is waiting, so deflate runs again until
    // it leaves room.
    do {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        deflate(&z, flush);
        out.append(reinterpret_cast<char*>(buffer), sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    return out;
}

std::string deflated(const std::string& bytes)
{
    z_stream z{};
    deflateInit(&z, 9);
    std::string out = deflated(z, bytes, Z_FINISH);
    deflateEnd(&z);
    return out;
}
