/*
 * Converts names between file system bytes and QString without loss. Decoding first tries the
 * whole name and walks it piece by piece only when encoding the result does not give the same
 * bytes back. Encoding reverses that walk, and the Rest() range decides in both encoding and
 * display which code units stand for raw bytes.
 */
#include "platform/systemname.h"

#include <QFile>
#include <algorithm>

namespace tarvolin::plattform {
namespace {

constexpr char16_t kErsterRest = 0xDC80;  // U+DC00 + 0x80: bytes below 0x80 always decode
constexpr char16_t kLetzterRest = 0xDCFF;

bool Rest(QChar c) { return c.unicode() >= kErsterRest && c.unicode() <= kLetzterRest; }

// Length of the encoded sequence a lead byte begins, 0 for a byte that begins none.
int Folgenlaenge(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

}  // namespace

QString AusSystemname(const QByteArray& bytes) {
    const QString ganz = QFile::decodeName(bytes);
    if (QFile::encodeName(ganz) == bytes) return ganz;
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            name += QChar(b);
            ++i;
            continue;
        }
        const int laenge = Folgenlaenge(b);
        // For the bytes "a", 0xE4, "b", 0xE4 announces three bytes but only two are left, so it is
        // kept as U+DCE4.
        if (laenge > 0 && i + laenge <= bytes.size()) {
            const QByteArray folge = bytes.mid(i, laenge);
            const QString zeichen = QFile::decodeName(folge);
            if (QFile::encodeName(zeichen) == folge) {
                name += zeichen;
                i += laenge;
                continue;
            }
        }
        name += QChar(static_cast<char16_t>(0xDC00 + b));
        // Advances a single byte, so a valid character right after a bad byte is still decoded.
        ++i;
    }
    return name;
}

QByteArray AlsSystemname(const QString& name) {
    if (!Undekodierbar(name)) return QFile::encodeName(name);
    QByteArray bytes;
    qsizetype anfang = 0;
    // Runs one past the end to encode the text after the last kept byte: "a", U+DCE4, "b" gives
    // "a", then 0xE4, then "b" on the final pass.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !Rest(name[i])) continue;
        bytes += QFile::encodeName(name.mid(anfang, i - anfang));
        if (i < name.size()) bytes += static_cast<char>(name[i].unicode() - 0xDC00);
        anfang = i + 1;
    }
    return bytes;
}

std::filesystem::path Systempfad(const QString& name) { return std::filesystem::path(AlsSystemname(name).toStdString()); }

bool Undekodierbar(const QString& name) { return std::any_of(name.begin(), name.end(), Rest); }

QString Anzeigename(const QString& name) {
    QString anzeige = name;
    for (QChar& c : anzeige) {
        if (!Rest(c)) continue;
        const char16_t byte = c.unicode() - 0xDC00;
        c = byte >= 0xA0 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    }
    return anzeige;
}

}  // namespace tarvolin::plattform
