/*
 * Builds gzip and zip bytes in memory, and inflates a gzip file back to text. Deflated compresses
 * for both formats, with the window bits choosing the wrapper. ZipOf writes each local header and
 * its data straight to the output while it gathers the directory in a second string, because a
 * directory entry needs the place of its local header; the directory and the end records follow.
 * The Put functions write numbers byte by byte, so the result does not depend on the host's byte
 * order.
 */
#include "archive_maker.h"

#include <zlib.h>

namespace {

// 15 is zlib's largest window; adding 16 asks for the gzip header and trailer.
constexpr int kGzipWindowBits = 15 + 16;
// A negative value means raw deflate data without header or checksum, which is the form a zip
// entry holds.
constexpr int kRawWindowBits = -15;

std::string Deflated(std::string_view text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case for this stream, so a single deflate call with Z_FINISH can
    // write everything; the string is then cut to the bytes produced.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Low byte first: 0x1234 becomes 34 12. Bits above the lowest 16 are dropped.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

void Put64(std::string& out, std::uint64_t value) {
    Put32(out, static_cast<std::uint32_t>(value));
    Put32(out, static_cast<std::uint32_t>(value >> 32));
}

// In a 32-bit field this value sends the reader to the zip64 records for the real one.
constexpr std::uint32_t kZip64Mark = 0xffffffff;

std::uint32_t CrcOf(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// The fields that the local header and the directory entry share; with
// zip64, the sizes are in the extra field of extraLength bytes.
void PutCommon(std::string& out, const SZipMember& member, std::uint32_t compressedSize,
               bool bZip64 = false, std::uint32_t extraLength = 0) {
    Put16(out, 20); // version needed
    Put16(out, 0);  // flags
    Put16(out, member.m_bStored ? 0 : 8);
    Put32(out, 0); // time and date
    // The checksum is of the inflated text, also for a deflated member. A claimed value replaces
    // it in the local header as well as in the directory, since both are written here.
    Put32(out, member.m_claimedCrc.value_or(CrcOf(member.m_strText)));
    Put32(out, bZip64 ? kZip64Mark : compressedSize);
    Put32(out, bZip64 ? kZip64Mark
                      : member.m_claimedSize.value_or(
                            static_cast<std::uint32_t>(member.m_strText.size())));
    Put16(out, static_cast<std::uint32_t>(member.m_strName.size()));
    Put16(out, extraLength);
}

} // namespace

std::string GzipOf(const std::vector<std::string_view>& members) {
    std::string out;
    for (const std::string_view member : members) {
        out += Deflated(member, kGzipWindowBits);
    }
    return out;
}

std::string ZipOf(const std::vector<SZipMember>& members, bool bZip64) {
    // The zip64 extra field: the inflated size, the compressed one, the place.
    constexpr std::uint32_t kZip64ExtraLength = 4 + 3 * 8;
    std::string out;
    std::string directory;
    for (const SZipMember& member : members) {
        const std::string data =
            member.m_bStored ? member.m_strText : Deflated(member.m_strText, kRawWindowBits);
        // Taken before the signature is written, because the directory must point at the header's
        // first byte.
        const auto localAt = static_cast<std::uint32_t>(out.size());
        Put32(out, 0x04034b50);
        // The local header keeps its 32-bit sizes even with bZip64; only the directory and the end
        // records change form.
        PutCommon(out, member, static_cast<std::uint32_t>(data.size()));
        out += member.m_strName;
        out += data;

        Put32(directory, 0x02014b50);
        Put16(directory, 20); // version made by
        PutCommon(directory, member, static_cast<std::uint32_t>(data.size()), bZip64,
                  bZip64 ? kZip64ExtraLength : 0);
        Put16(directory, 0); // comment length
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, bZip64 ? kZip64Mark : localAt);
        directory += member.m_strName;
        if (bZip64) {
            Put16(directory, 0x0001);
            // The length leaves out the extra field's own four bytes of id and length: 28 - 4 =
            // 24, three 64-bit values.
            Put16(directory, kZip64ExtraLength - 4);
            Put64(directory, member.m_strText.size());
            Put64(directory, data.size());
            Put64(directory, localAt);
        }
    }
    const auto directoryAt = static_cast<std::uint32_t>(out.size());
    out += directory;
    if (bZip64) {
        const auto recordAt = out.size();
        Put32(out, 0x06064b50);
        // 2 + 2 + 4 + 4 + 4 * 8 = 44 bytes follow this field.
        Put64(out, 44); // the record's size after this field
        Put16(out, 45); // version made by
        Put16(out, 45); // version needed
        Put32(out, 0);  // this disk
        Put32(out, 0);  // the directory's disk
        Put64(out, members.size());
        Put64(out, members.size());
        Put64(out, directory.size());
        Put64(out, directoryAt);
        // The locator stands right before the end record, so a reader that works back from the end
        // of the file learns where the zip64 record starts.
        Put32(out, 0x07064b50);
        Put32(out, 0); // the record's disk
        Put64(out, recordAt);
        Put32(out, 1); // disks
    }
    Put32(out, 0x06054b50);
    Put16(out, 0); // this disk
    Put16(out, 0); // the directory's disk
    Put16(out, bZip64 ? 0xffff : static_cast<std::uint32_t>(members.size()));
    Put16(out, bZip64 ? 0xffff : static_cast<std::uint32_t>(members.size()));
    Put32(out, bZip64 ? kZip64Mark : static_cast<std::uint32_t>(directory.size()));
    Put32(out, bZip64 ? kZip64Mark : directoryAt);
    Put16(out, 0); // comment length
    return out;
}

std::string Gunzipped(std::string_view gzip) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    std::string out;
    char block[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    int result = Z_OK;
    // Z_OK means there may be more to do. The loop ends at the end of the member, on damaged data,
    // or with Z_BUF_ERROR when the input runs out early.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(block, sizeof block - stream.avail_out);
    }
    inflateEnd(&stream);
    // Bytes left over, such as a second member, make the result empty just as a cut or damaged
    // stream does.
    return result == Z_STREAM_END && stream.avail_in == 0 ? out : std::string();
}
