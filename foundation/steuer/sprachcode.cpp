/*
 * Keeps the process-wide language code behind a mutex and converts texts between the Qt string
 * class, UTF-8 and the "#" abbreviations of German special characters.
 */
#include "foundation/steuer/sprachcode.h"

#include "foundation/steuer/cqstring.h"

#include <mutex>

namespace {

struct Sprachstand {
    std::mutex sperre;
    QString code = QStringLiteral("de");
};

Sprachstand& sprachstand()
{
    static Sprachstand stand;
    return stand;
}

}  // namespace

CQString gib_sprache()
{
    Sprachstand& s = sprachstand();
    std::lock_guard<std::mutex> lock(s.sperre);
    // The copy is built before the lock is released, so a concurrent setze_sprache cannot change
    // the text halfway.
    return CQString(s.code);
}

void setze_sprache(const CQString& code)
{
    Sprachstand& s = sprachstand();
    std::lock_guard<std::mutex> lock(s.sperre);
    s.code = code;
}

std::string wandle_zu_std_string(const CQString& text)
{
    return text.toStdString();
}

CQString wandle_zu_cqstring(const std::string& text)
{
    return CQString(QString::fromStdString(text));
}

CQString umlaute_aus_kuerzeln(const CQString& text)
{
    static const struct {
        const char* kuerzel;
        char16_t zeichen;
    } tabelle[] = {
        {"#ae", u'\u00E4'}, {"#Ae", u'\u00C4'}, {"#oe", u'\u00F6'}, {"#Oe", u'\u00D6'},
        {"#ue", u'\u00FC'}, {"#Ue", u'\u00DC'}, {"#ss", u'\u00DF'}, {"#EU", u'\u20AC'},
    };
    QString s = text;
    if (!s.contains(QLatin1Char('#'))) return CQString(s);
    // One pass per table row. The inserted characters are neither "#" nor ASCII letters, so no
    // pass can form a new abbreviation: "Stra#sse" becomes "Straße", "##ae" becomes "#ä".
    for (const auto& e : tabelle)
        s.replace(QLatin1String(e.kuerzel), QString(QChar(e.zeichen)), Qt::CaseSensitive);
    return CQString(s);
}
