#include "Basic/Basic_Unframe.h"

#include "BuildSettings.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Net.h"

namespace {
constexpr qsizetype kOffset = BuildSettings::WireReplyCutOffset;
constexpr qsizetype kLength = BuildSettings::WireReplyCutLength;
// The bytes that hold the filler's characters however they are encoded (four bytes at most
// each), with room for the character after it.
constexpr qsizetype kHead = 4 * (kOffset + kLength) + 4;

int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

[[noreturn]] void undecodable() { throw Basic_Error(QStringLiteral("reply does not decode")); }
} // namespace

char Basic_Unframe::FunTurnBack(char c)
{
    const int u = static_cast<unsigned char>(c);
    if (u < 33 || u > 126)
        return c;
    const int back = u - BuildSettings::WireRotation;
    return static_cast<char>(back < 33 ? back + 94 : back);
}

void Basic_Unframe::FunDecode(char c, QByteArray &out)
{
    const int d = sextet(c);
    if (d < 0)
        undecodable();
    int_Bits = (int_Bits << 6) | static_cast<quint32>(d);
    int_BitCount += 6;
    if (int_BitCount >= 8) {
        int_BitCount -= 8;
        out.append(static_cast<char>(int_Bits >> int_BitCount));
        int_Bits &= (1u << int_BitCount) - 1;
    }
}

void Basic_Unframe::FunTake(QByteArrayView bytes, QByteArray &out)
{
    for (const char raw : bytes) {
        const qsizetype at = int_Taken++;
        if (at >= kOffset && at < kOffset + kLength)
            continue; // the filler
        ++int_Chars;
        const char c = FunTurnBack(raw);
        if (int_Last < 2) {
            chr_Last[int_Last++] = c;
            continue;
        }
        FunDecode(chr_Last[0], out);
        chr_Last[0] = chr_Last[1];
        chr_Last[1] = c;
    }
}

QByteArray Basic_Unframe::FunPiece(QByteArrayView piece)
{
    QByteArray out;
    if (boo_Whole) {
        arr_Held.append(piece);
        return out;
    }
    if (!boo_Checked) {
        const qsizetype need = std::min(kHead - arr_Held.size(), piece.size());
        arr_Held.append(piece.first(need));
        piece = piece.sliced(need);
        for (const char c : std::as_const(arr_Held))
            if (static_cast<unsigned char>(c) >= 0x80) {
                boo_Whole = true;
                arr_Held.append(piece);
                return out;
            }
        if (arr_Held.size() < kHead)
            return out;
        boo_Checked = true;
        out.reserve((arr_Held.size() + piece.size()) * 3 / 4 + 3);
        FunTake(std::exchange(arr_Held, {}), out);
    } else {
        out.reserve(piece.size() * 3 / 4 + 3);
    }
    FunTake(piece, out);
    return out;
}

QByteArray Basic_Unframe::FunEnd()
{
    if (boo_Whole)
        return Basic_Net::FunUnframe(std::exchange(arr_Held, {}));
    QByteArray out;
    if (!boo_Checked) // a body shorter than the head, all ASCII
        FunTake(std::exchange(arr_Held, {}), out);
    if (int_Taken < kOffset + kLength)
        throw Basic_Error(QStringLiteral("reply too short"));
    if (int_Chars % 4 != 0)
        undecodable();
    if (int_Last == 2) {
        // Padding only at the very end: one "=" last, or two.
        if (chr_Last[0] == '=') {
            if (chr_Last[1] != '=')
                undecodable();
        } else {
            FunDecode(chr_Last[0], out);
            if (chr_Last[1] != '=')
                FunDecode(chr_Last[1], out);
        }
    }
    return out;
}
