/*
 * Turns secrets into text that can be stored and back again, and makes and checks the hashes of
 * login passwords. A secret goes from clear text to UTF-8 bytes, through a protecting function and
 * then to Base64; reading takes the reverse path and tries the older cipher and hex forms only
 * when the decoded bytes are in neither protected form. Login passwords take a one-way path
 * instead: a hash is computed again with the stored salt and count, then compared. The older
 * cipher takes its key and vector from two process-wide settings, read whenever a CQKrypt is built
 * by default.
 */
#include "foundation/db/cqkrypt.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/hex.h"
#include "foundation/db/benutzerschluessel.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QCryptographicHash>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CQKrypt, CObjekt)

namespace {

// The key must stay 32 and the vector 16 characters long, or the default constructor throws.
// Values stored under these defaults can be read only as long as both remain the same.
const char* const STANDARD_SCHLUESSEL = "Xq7mPzR2wK9nBv4tLc8hJd3sFg6yTa5e";
const char* const STANDARD_VEKTOR = "mW3xK8vQ2rT7yL5n";
const char* const BASE64_ZEICHEN =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct SKryptVariablen {
    CVariableSteuer<std::string> schluessel{
        "/Allgemein/Passwort-Schluessel", STANDARD_SCHLUESSEL, LOCAL_ONLY,
        "Schlüssel (32 Zeichen) der gespeicherten Passwörter - in allen Programmen gleich"};
    CVariableSteuer<std::string> vektor{
        "/Allgemein/Passwort-Vektor", STANDARD_VEKTOR, LOCAL_ONLY,
        "Initialisierungsvektor (16 Zeichen) der gespeicherten Passwörter - in allen Programmen "
        "gleich"};
};

// Never destroyed, so that code running at program end can still read them.
SKryptVariablen& krypt_variablen()
{
    // Built on the first call, so the settings exist whatever the order in which other static
    // objects are initialised. C++ runs this initialisation once even when several threads arrive
    // together.
    static SKryptVariablen* variablen = new SKryptVariablen;
    return *variablen;
}

// The OpenSSL function's name serves both as the place of the error and as the start of its text.
// Being noreturn, it lets callers go on after a failed test without an else branch.
[[noreturn]] void wirf_evp_fehler(const char* funktion)
{
    throw CFehler(E_PROGRAMMIERFEHLER, CQKrypt::klassen_id(), funktion,
                  std::string(funktion) + " failed!");
}

// Frees the cipher context on every way out, including the exceptions that wirf_evp_fehler throws
// halfway through an encryption.
struct SKontextFreigabe {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using KontextZeiger = std::unique_ptr<EVP_CIPHER_CTX, SKontextFreigabe>;

// Expects a character that ist_base64_zeichen has accepted, since whatever matches no test ends up
// as 63. For example 'b' gives 98 - 97 + 26 = 27.
int base64_wert(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    return 63;  // '/'
}

// The text up to its first zero byte, as UTF-8.
CQString bis_null_byte(const std::string& bytes)
{
    const std::string::size_type ende = bytes.find('\0');
    return CQString(QString::fromUtf8(bytes.data(), static_cast<int>(
        ende == std::string::npos ? bytes.size() : ende)));
}

}  // namespace

CVariableSteuer<std::string>& gib_sv_kennwort_schluessel() { return krypt_variablen().schluessel; }
CVariableSteuer<std::string>& gib_sv_kennwort_vektor() { return krypt_variablen().vektor; }

// Copies both settings at construction, so a later change of a setting reaches only objects built
// after it.
CQKrypt::CQKrypt()
    : CQKrypt(std::string(gib_sv_kennwort_schluessel().gib_wert()),
              std::string(gib_sv_kennwort_vektor().gib_wert()))
{
}

CQKrypt::CQKrypt(const std::string& schluessel, const std::string& vektor)
    : fschluessel(schluessel), fvektor(vektor)
{
    // The cipher steps hand OpenSSL bare pointers without a length, and AES-256-CBC reads exactly
    // 32 key bytes and 16 vector bytes from them. These two checks keep it from reading past the
    // strings. Bytes are counted, not characters: an umlaut in UTF-8 uses two.
    if (fschluessel.size() != 32)
        throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "CQKrypt",
                      "Der Schlüssel der Passwortverschlüsselung muss 32 Byte lang sein!");
    if (fvektor.size() != 16)
        throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "CQKrypt",
                      "Der Vektor der Passwortverschlüsselung muss 16 Byte lang sein!");
}

CQKrypt::~CQKrypt() = default;

void CQKrypt::ausgabe(std::ostream&) const {}

void CQKrypt::hex_dekodiere(const CQString& text, CQString& ergebnis) const
{
    const std::string bytes = CKrypt().dekodiere_hex(text.toStdString());
    ergebnis = CQString(QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())));
}

void CQKrypt::hex_kodiere(const CQString& text, CQString& ergebnis) const
{
    const QByteArray utf8 = text.toUtf8();
    ergebnis = CQString(CKrypt().kodiere_hex(std::string(utf8.constData(), utf8.size())));
}

// Runs the fixed EVP order of Init, Update and Final and encodes what the last two wrote. A text
// of 20 bytes gives 16 bytes from Update and a padded block of 16 from Final, so 32 bytes or 44
// Base64 characters. An empty text still gives one block of padding.
void CQKrypt::verschluessele(const std::string& text, std::string& ergebnis) const
{
    KontextZeiger ctx(EVP_CIPHER_CTX_new());
    // A context that could not be allocated is reported under the name of the first step that
    // needs it.
    if (!ctx) wirf_evp_fehler("EVP_EncryptInit_ex");
    const auto* schluessel = reinterpret_cast<const unsigned char*>(fschluessel.data());
    const auto* vektor = reinterpret_cast<const unsigned char*>(fvektor.data());
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, schluessel, vektor) != 1)
        wirf_evp_fehler("EVP_EncryptInit_ex");

    // Padding adds at most one block of 16 bytes, so the 128 extra bytes are more than Update and
    // Final can need together.
    std::vector<unsigned char> puffer(text.size() + 128);
    int laenge = 0;
    if (EVP_EncryptUpdate(ctx.get(), puffer.data(), &laenge,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1)
        wirf_evp_fehler("EVP_EncryptUpdate");
    int rest = 0;
    // Final writes the padded last block directly behind the bytes from Update, which is why the
    // buffer is offset by laenge and the two lengths are added.
    if (EVP_EncryptFinal_ex(ctx.get(), puffer.data() + laenge, &rest) != 1)
        wirf_evp_fehler("EVP_EncryptFinal_ex");
    ergebnis = base64_kodiere(puffer.data(), laenge + rest);
}

// Decodes the Base64 first and then mirrors the steps of verschluessele. The caller's string is
// assigned only after Final has succeeded, so a throwing step leaves it as it was.
void CQKrypt::entschluessele(const std::string& text, std::string& ergebnis) const
{
    const std::string daten = base64_dekodiere(text);
    KontextZeiger ctx(EVP_CIPHER_CTX_new());
    if (!ctx) wirf_evp_fehler("EVP_DecryptInit_ex");
    const auto* schluessel = reinterpret_cast<const unsigned char*>(fschluessel.data());
    const auto* vektor = reinterpret_cast<const unsigned char*>(fvektor.data());
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, schluessel, vektor) != 1)
        wirf_evp_fehler("EVP_DecryptInit_ex");

    std::vector<unsigned char> puffer(daten.size() + 128);
    int laenge = 0;
    if (EVP_DecryptUpdate(ctx.get(), puffer.data(), &laenge,
                          reinterpret_cast<const unsigned char*>(daten.data()),
                          static_cast<int>(daten.size())) != 1)
        wirf_evp_fehler("EVP_DecryptUpdate");
    int rest = 0;
    // The padding is checked and removed here, so data whose length is not a multiple of 16 fails
    // at this step, as does no data at all.
    if (EVP_DecryptFinal_ex(ctx.get(), puffer.data() + laenge, &rest) != 1)
        wirf_evp_fehler("EVP_DecryptFinal_ex");
    ergebnis.assign(reinterpret_cast<const char*>(puffer.data()),
                    static_cast<std::string::size_type>(laenge + rest));
}

CQString CQKrypt::gib_hash(const std::string& text) const
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(text.data(), static_cast<int>(text.size())), QCryptographicHash::Sha256);
    return CQString(base64_kodiere(reinterpret_cast<const unsigned char*>(digest.constData()),
                                   digest.size()));
}

// Lower-case a to f give false, which sends such a text down the cipher path in
// entschluessele_passwort.
bool CQKrypt::ist_hex_kodiert(const std::string& text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Packs three bytes into 24 bits and cuts them into four indexes of 6 bits. The bytes 1, 2, 3 give
// the indexes 0, 16, 8, 3 and so "AQID".
std::string CQKrypt::base64_kodiere(const unsigned char* bytes, int laenge)
{
    std::string text;
    // Rounds up to whole groups of four characters: 16 bytes give 18 / 3 * 4 = 24.
    text.reserve(static_cast<std::string::size_type>((laenge + 2) / 3 * 4));
    int i = 0;
    // Stops while fewer than three bytes are left, so i then points at the zero, one or two bytes
    // that the branches below pad.
    for (; i + 2 < laenge; i += 3) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += BASE64_ZEICHEN[(v >> 18) & 63];
        text += BASE64_ZEICHEN[(v >> 12) & 63];
        text += BASE64_ZEICHEN[(v >> 6) & 63];
        text += BASE64_ZEICHEN[v & 63];
    }
    // One byte fills 8 of the 12 bits of two characters, the rest being zero: 255 gives the
    // indexes 63 and 48, so "/w==".
    if (laenge - i == 1) {
        const unsigned v = bytes[i] << 16;
        text += BASE64_ZEICHEN[(v >> 18) & 63];
        text += BASE64_ZEICHEN[(v >> 12) & 63];
        text += "==";
    } else if (laenge - i == 2) {
        const unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text += BASE64_ZEICHEN[(v >> 18) & 63];
        text += BASE64_ZEICHEN[(v >> 12) & 63];
        text += BASE64_ZEICHEN[(v >> 6) & 63];
        text += '=';
    }
    return text;
}

// Collects 6 bits per character and writes three bytes whenever four characters are complete. It
// reports no error: unusable text just gives fewer bytes or none, so callers have to judge the
// result themselves.
std::string CQKrypt::base64_dekodiere(const std::string& text)
{
    std::string bytes;
    unsigned gruppe = 0;
    int anzahl = 0;
    for (char c : text) {
        if (c == '=' || !ist_base64_zeichen(c)) break;
        gruppe = (gruppe << 6) | static_cast<unsigned>(base64_wert(c));
        if (++anzahl == 4) {
            bytes += static_cast<char>((gruppe >> 16) & 0xFF);
            bytes += static_cast<char>((gruppe >> 8) & 0xFF);
            bytes += static_cast<char>(gruppe & 0xFF);
            gruppe = 0;
            anzahl = 0;
        }
    }
    // Two left-over characters hold 12 bits, of which the low 4 are filler; three hold 18 bits
    // with 2 of filler. "AQI=" leaves 1032 in gruppe, and 1032 >> 10 is 1 while 1032 >> 2 is 258,
    // cut to 2. A single left-over character holds no whole byte and is dropped.
    if (anzahl == 2) {
        bytes += static_cast<char>((gruppe >> 4) & 0xFF);
    } else if (anzahl == 3) {
        bytes += static_cast<char>((gruppe >> 10) & 0xFF);
        bytes += static_cast<char>((gruppe >> 2) & 0xFF);
    }
    return bytes;
}

bool CQKrypt::ist_base64_zeichen(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
           || c == '/';
}

CQString verschluessele_passwort(const CQString& klartext)
{
    if (klartext.isEmpty()) return CQString();
    const QByteArray utf8 = klartext.toUtf8();
    std::string ergebnis;
    CQKrypt().verschluessele(std::string(utf8.constData(), utf8.size()), ergebnis);
    return CQString(ergebnis);
}

CQString entschluessele_passwort(const CQString& gespeichert)
{
    if (gespeichert.isEmpty()) return CQString();
    const std::string text = gespeichert.toStdString();
    // The hex test comes first, so a text made only of these digits never reaches the cipher. The
    // two settings are therefore not read for it, and their lengths do not matter.
    if (CQKrypt::ist_hex_kodiert(text)) return bis_null_byte(CKrypt().dekodiere_hex(text));
    std::string bytes;
    CQKrypt().entschluessele(text, bytes);
    return bis_null_byte(bytes);
}

namespace {

// A failure that comes without a reason is not logged.
void melde_schluesselfehler(const QString& fehler)
{
    if (!fehler.isEmpty())
        protokolliere_meldung(E_EINGABEFEHLER, CQKrypt::klassen_id(), CQString("Geheimnis"), CQString(fehler));
}

CQString als_base64(const QByteArray& bytes)
{
    return CQString(CQKrypt::base64_kodiere(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
}

QByteArray aus_base64(const CQString& text)
{
    const std::string bytes = CQKrypt::base64_dekodiere(text.toStdString());
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

EGeheimnis gib_geheimnisart(const CVariableBasis& variable)
{
    return variable.gib_scope() == LOCAL_ONLY ? EGeheimnis::benutzer : EGeheimnis::installation;
}

bool setze_kennwort(CQStringSteuer& variable, const CQString& klartext)
{
    const CQString form = speichere_geheimnis(klartext, gib_geheimnisart(variable));
    // An empty form has two meanings: an empty password, which may clear the setting, or a failed
    // encryption. Only the second must leave the stored value alone, hence the look at the clear
    // text.
    if (form.isEmpty() && !klartext.isEmpty()) return false;
    variable.setze_qwert(form);
    return true;
}

// Picks the key by art, protects the UTF-8 bytes and encodes the result. Every failure returns
// before the encoding, so the clear text cannot slip into the return value.
CQString speichere_geheimnis(const CQString& klartext, EGeheimnis art, QString* fehler)
{
    if (fehler) fehler->clear();
    if (klartext.isEmpty()) return CQString();
    QByteArray klar = klartext.toUtf8();
    QString grund;
    const QByteArray geschuetzt = art == EGeheimnis::installation ? schuetze_fuer_installation(klar, &grund)
                                                                  : schuetze_fuer_benutzer(klar, &grund);
    // Wipes the UTF-8 copy before the result is looked at, so that success and failure are both
    // covered. Unlike a plain memset, OPENSSL_cleanse is not optimised away.
    OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
    // An empty clear text has already returned above, so an empty array can only mean that the
    // protection failed.
    if (geschuetzt.isEmpty()) {
        melde_schluesselfehler(grund);
        if (fehler) *fehler = grund;
        return CQString();
    }
    return als_base64(geschuetzt);
}

bool lies_geheimnis(const CQString& gespeichert, CQString& klartext, bool* alt, bool klartext_erlaubt,
                    QString* fehler)
{
    // The outputs are reset before the first return, so a caller never finds values from an
    // earlier call in them. An empty stored text then counts as successfully read.
    klartext = CQString();
    if (alt) *alt = false;
    if (fehler) fehler->clear();
    if (gespeichert.isEmpty()) return true;
    // The stored text carries no mark of its form, so it is decoded first and the resulting bytes
    // decide which form it is.
    const QByteArray geschuetzt = aus_base64(gespeichert);
    const bool benutzer = ist_benutzergeschuetzt(geschuetzt);
    if (benutzer || ist_installationsgeschuetzt(geschuetzt)) {
        // A new form under another key (or damaged) is never taken for an
        // older form or a clear text.
        QByteArray klar;
        QString grund;
        const bool ok = benutzer ? entschuetze_fuer_benutzer(geschuetzt, klar, &grund)
                                 : entschuetze_fuer_installation(geschuetzt, klar, &grund);
        if (!ok) {
            melde_schluesselfehler(grund);
            if (fehler) *fehler = grund;
            return false;
        }
        klartext = CQString(QString::fromUtf8(klar));
        OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
        return true;
    }
    // Set ahead of the attempts because both ways to succeed from here on mean a text that is not
    // yet in a new form. It is taken back only when the text is refused.
    if (alt) *alt = true;
    // A failed decryption is not an error yet, since the text may still be accepted as clear text
    // below. The exception is therefore swallowed.
    try {
        klartext = entschluessele_passwort(gespeichert);
        return true;
    } catch (const CFehlerBasis&) {
    }
    if (!klartext_erlaubt) {
        if (alt) *alt = false;
        return false;
    }
    klartext = gespeichert;
    return true;
}

CQString lies_geheimnis(const CQString& gespeichert)
{
    CQString klar;
    return lies_geheimnis(gespeichert, klar) ? klar : CQString();
}

// Returns the clear text whether or not a new form could be made. A value under the user's key
// that is read for the installation leaves alt false but sets fremde_art, so it is converted too;
// an installation value read for the user stays as it is.
CQString lies_geheimnis_und_erneuere(const CQString& gespeichert,
                                     const std::function<void(const CQString&)>& neu_speichern,
                                     bool klartext_erlaubt, EGeheimnis art)
{
    CQString klar;
    bool alt = false;
    if (!lies_geheimnis(gespeichert, klar, &alt, klartext_erlaubt)) return CQString();
    // A shared value under one user's key is readable for him alone.
    const bool fremde_art = art == EGeheimnis::installation && ist_benutzergeschuetzt(aus_base64(gespeichert));
    // An empty neu_speichern makes this a plain read, and an empty secret is never written back.
    if ((alt || fremde_art) && neu_speichern && !klar.isEmpty()) {
        // Only when the new form can be made: the old one stays otherwise.
        const CQString neu = speichere_geheimnis(klar, art);
        if (!neu.isEmpty()) neu_speichern(neu);
    }
    return klar;
}

CQString lies_geheimnis_einstellung(const std::string& schluessel, bool klartext_erlaubt)
{
    return lies_geheimnis_und_erneuere(
        gib_text_einstellung(schluessel),
        [&](const CQString& neu) { setze_einstellung_wert(schluessel, neu); }, klartext_erlaubt);
}

// Unlike speichere_geheimnis it neither logs nor reports a failure: an empty protected array
// simply becomes "".
CQString verberge_im_speicher(const CQString& klartext)
{
    if (klartext.isEmpty()) return CQString();
    QByteArray klar = klartext.toUtf8();
    const QByteArray verborgen = schuetze_im_speicher(klar);
    OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
    return als_base64(verborgen);
}

CQString hole_aus_speicher(const CQString& verborgen)
{
    if (verborgen.isEmpty()) return CQString();
    QByteArray klar;
    if (!entschuetze_im_speicher(aus_base64(verborgen), klar)) return CQString();
    const CQString text(QString::fromUtf8(klar));
    OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
    return text;
}

// The 32 digest bytes make ten full groups and one padded group, so the result has 44 characters.
// passt recognises the digest form by this length.
CQString gib_passwort_hash(const CQString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
    return CQString(CQKrypt::base64_kodiere(
        reinterpret_cast<const unsigned char*>(digest.constData()), digest.size()));
}

// ---------------------------------------------------------------------------
// Salted PBKDF2 form of login passwords

namespace {

const char* const PBKDF2_KENNUNG = "pbkdf2-sha256";
constexpr int SALZ_LAENGE = 16;
constexpr int HASH_LAENGE = 32;

// The caller's buffer must hold HASH_LAENGE bytes, as that is the output length requested here.
bool pbkdf2(const QByteArray& kennwort, const std::string& salz, int iterationen,
            unsigned char* ergebnis)
{
    return PKCS5_PBKDF2_HMAC(kennwort.constData(), kennwort.size(),
                             reinterpret_cast<const unsigned char*>(salz.data()),
                             static_cast<int>(salz.size()), iterationen, EVP_sha256(), HASH_LAENGE,
                             ergebnis)
           == 1;
}

// Salt and hash are held as decoded bytes, not as Base64. The fields count only when
// lies_pbkdf2_form returned true; after a refusal some of them may already be filled.
struct SKennwortForm {
    int iterationen = 0;
    std::string salz;
    std::string hash;
};

bool lies_pbkdf2_form(const CQString& gespeichert, SKennwortForm& form)
{
    // The split is unambiguous, because '$' occurs neither in the identifier nor in Base64 text.
    const QStringList teile = gespeichert.split('$');
    if (teile.size() != 4 || teile.at(0) != PBKDF2_KENNUNG) return false;
    bool ok = false;
    form.iterationen = teile.at(1).toInt(&ok);
    // The count is checked before anything is hashed, so a damaged entry cannot start a run of
    // excessive length. A stored 999 or 2000001 is refused.
    if (!ok || form.iterationen < KENNWORT_ITERATIONEN_MIN || form.iterationen > KENNWORT_ITERATIONEN_MAX)
        return false;
    form.salz = CQKrypt::base64_dekodiere(teile.at(2).toStdString());
    form.hash = CQKrypt::base64_dekodiere(teile.at(3).toStdString());
    return !form.salz.empty() && form.hash.size() == static_cast<size_t>(HASH_LAENGE);
}

bool gleich_in_konstanter_zeit(const std::string& a, const std::string& b)
{
    // Only the contents are compared in constant time. A difference in length returns at once,
    // which gives little away as the expected lengths of 32 and 44 are fixed.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

CQString erzeuge_kennwort_hash(const CQString& kennwort, int iterationen)
{
    if (iterationen < KENNWORT_ITERATIONEN_MIN || iterationen > KENNWORT_ITERATIONEN_MAX)
        iterationen = KENNWORT_ITERATIONEN;
    unsigned char salz[SALZ_LAENGE];
    // Fresh salt on each call makes equal passwords give different texts. A failure has to throw,
    // since the array would otherwise be used without having been filled.
    if (RAND_bytes(salz, SALZ_LAENGE) != 1)
        throw CFehler(E_PROGRAMMIERFEHLER, CQKrypt::klassen_id(), "RAND_bytes",
                      "RAND_bytes failed!");
    const std::string salz_text(reinterpret_cast<const char*>(salz), SALZ_LAENGE);
    unsigned char hash[HASH_LAENGE];
    if (!pbkdf2(kennwort.toUtf8(), salz_text, iterationen, hash))
        throw CFehler(E_PROGRAMMIERFEHLER, CQKrypt::klassen_id(), "PKCS5_PBKDF2_HMAC",
                      "PKCS5_PBKDF2_HMAC failed!");
    // Chained arg calls would also replace a marker inside an inserted text, but the identifier,
    // the digits and Base64 contain no '%'. With 600000 iterations the text has 13 + 6 + 24 + 44
    // characters and three '$', 90 in all.
    return CQString(QString("%1$%2$%3$%4")
                        .arg(PBKDF2_KENNUNG)
                        .arg(iterationen)
                        .arg(QString::fromStdString(CQKrypt::base64_kodiere(salz, SALZ_LAENGE)))
                        .arg(QString::fromStdString(CQKrypt::base64_kodiere(hash, HASH_LAENGE))));
}

namespace {

// Tries the PBKDF2 form first and computes the hash with the stored salt and count, not the
// current ones, so older entries still match after KENNWORT_ITERATIONEN is raised. It accepts an
// empty password; refusing one is left to pruefe_kennwort.
bool passt(const CQString& kennwort, const CQString& gespeichert)
{
    SKennwortForm form;
    if (lies_pbkdf2_form(gespeichert, form)) {
        unsigned char hash[HASH_LAENGE];
        if (!pbkdf2(kennwort.toUtf8(), form.salz, form.iterationen, hash)) return false;
        return gleich_in_konstanter_zeit(
            std::string(reinterpret_cast<const char*>(hash), HASH_LAENGE), form.hash);
    }
    // Counts characters, while the comparison below counts UTF-8 bytes. A text with 44 characters
    // outside ASCII thus differs in length there and does not match.
    if (gespeichert.size() != 44) return false;
    return gleich_in_konstanter_zeit(gib_passwort_hash(kennwort).toStdString(),
                                     gespeichert.toStdString());
}

}  // namespace

bool pruefe_kennwort(const CQString& kennwort, const CQString& gespeichert)
{
    // An empty password never matches.
    if (kennwort.isEmpty()) return false;
    return passt(kennwort, gespeichert);
}

bool passt_leeres_kennwort(const CQString& gespeichert) { return passt(CQString(), gespeichert); }

void kennwort_blindpruefung(const CQString& kennwort)
{
    // The hash is thrown away, so only the salt's length matters here; it equals that of a newly
    // made one.
    static const std::string salz(SALZ_LAENGE, '\0');
    unsigned char hash[HASH_LAENGE];
    pbkdf2(kennwort.toUtf8(), salz, KENNWORT_ITERATIONEN, hash);
}

bool ist_gueltige_kennwort_form(const CQString& gespeichert)
{
    SKennwortForm form;
    return lies_pbkdf2_form(gespeichert, form);
}

bool braucht_neuen_kennwort_hash(const CQString& gespeichert)
{
    SKennwortForm form;
    // A valid form with 100000 iterations gives true, one with 600000 or more gives false. The
    // digest form does not parse and so gives true as well.
    return !lies_pbkdf2_form(gespeichert, form) || form.iterationen < KENNWORT_ITERATIONEN;
}
