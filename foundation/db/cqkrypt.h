// Stored forms of passwords: secrets under the random key of the user or of
// the installation (AES-256-GCM), the forms of older versions (AES-256-CBC
// under a built-in key, the hexadecimal coding), the SHA-256 digest and the
// salted PBKDF2 form of login passwords.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <functional>
#include <string>

template <class T>
class CVariableSteuer;
class CVariableBasis;
class CQStringSteuer;
class QString;

// Key (32 bytes) and vector (16 bytes) of the form of older versions; only
// read to open values stored that way.
CVariableSteuer<std::string>& gib_sv_kennwort_schluessel();
CVariableSteuer<std::string>& gib_sv_kennwort_vektor();

class CQKrypt : public CObjekt {
public:
    ORV_KLASSE

    // Key and vector from the two settings; a value of the wrong length
    // throws CFehler (PROGRAMMIERFEHLER).
    CQKrypt();
    // Given key and vector, byte for byte (32 and 16 bytes, else CFehler).
    CQKrypt(const std::string& schluessel, const std::string& vektor);
    ~CQKrypt() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Hex form of the text's UTF-8 bytes and back (a non-digit counts 16).
    virtual void hex_dekodiere(const CQString& text, CQString& ergebnis) const;
    virtual void hex_kodiere(const CQString& text, CQString& ergebnis) const;
    // Encrypted form (Base64) to the plain bytes; a failing EVP step throws
    // CFehler (PROGRAMMIERFEHLER, place = the OpenSSL function).
    virtual void entschluessele(const std::string& text, std::string& ergebnis) const;
    // Plain bytes to the encrypted form.
    virtual void verschluessele(const std::string& text, std::string& ergebnis) const;

    // Base64 of the SHA-256 digest of the bytes (44 characters).
    CQString gib_hash(const std::string& text) const;
    // Every character one of "0123456789ABCDEF" (true for "").
    static bool ist_hex_kodiert(const std::string& text);

    // Standard Base64 with "=" padding, no line breaks.
    static std::string base64_kodiere(const unsigned char* bytes, int laenge);
    // Reads up to the first "=" or non-Base64 character.
    static std::string base64_dekodiere(const std::string& text);
    static bool ist_base64_zeichen(char zeichen);

private:
    std::string fschluessel;
    std::string fvektor;
};

// The form that older versions stored (AES-256-CBC under the built-in key
// and vector, Base64; "" stays ""). Nothing stores it any more: it is kept
// to read and test values stored that way.
CQString verschluessele_passwort(const CQString& klartext);
// The clear password of such an old form: "" gives "", the hex form is read
// as such, any other text as the encrypted form (CFehler when it cannot be
// decrypted).
CQString entschluessele_passwort(const CQString& gespeichert);
// The key a stored secret is made with: the user's, for what he keeps in
// his own settings and files (database, proxy and mail passwords); the
// installation's, for what the users and the server of the installation
// share (passwords in shared tables, settings files and control data).
enum class EGeheimnis { benutzer, installation };
// The kind of key for a password setting: the user's for one that every
// program keeps for itself (LOCAL_ONLY), else the installation's.
EGeheimnis gib_geheimnisart(const CVariableBasis& variable);
// Stores the clear password in the password setting in the form of its kind;
// false, and the setting unchanged, when it cannot be encrypted.
bool setze_kennwort(CQStringSteuer& variable, const CQString& klartext);
// Base64 of the encrypted form (AES-256-GCM, random nonce) under that key.
// "" stays ""; empty when the key cannot be read or made (fehler tells why,
// and the fault is logged): the secret is then not stored at all, never in
// clear.
CQString speichere_geheimnis(const CQString& klartext, EGeheimnis art = EGeheimnis::benutzer,
                             QString* fehler = nullptr);
// The clear text of such a stored secret (under either key), or of one
// stored the old way (the cipher under the built-in key, the hex form; with
// klartext_erlaubt also a text that is neither, taken as it stands). False
// when it is none of them or a new form that the key at hand does not open
// (another installation's, a changed value); alt tells that the stored text
// is not yet a new form; fehler tells a key file's fault. This is the
// reader that every program of the installation (bna_sender too) uses.
bool lies_geheimnis(const CQString& gespeichert, CQString& klartext, bool* alt = nullptr,
                    bool klartext_erlaubt = false, QString* fehler = nullptr);
// The clear text of a stored secret in any of those forms but clear text;
// "" when it cannot be read. The one reader bna_sender calls.
CQString lies_geheimnis(const CQString& gespeichert);
// lies_geheimnis for a stored value: one stored the old way (or, for art
// installation, under the user's key) is given to neu_speichern once in the
// form of art. "" when it cannot be read.
CQString lies_geheimnis_und_erneuere(const CQString& gespeichert,
                                     const std::function<void(const CQString&)>& neu_speichern,
                                     bool klartext_erlaubt = false, EGeheimnis art = EGeheimnis::benutzer);
// The same for a setting by its key.
CQString lies_geheimnis_einstellung(const std::string& schluessel, bool klartext_erlaubt = true);
// In-memory form of a secret under a key of this process only; "" stays "".
CQString verberge_im_speicher(const CQString& klartext);
// Its clear text; "" for anything else.
CQString hole_aus_speicher(const CQString& verborgen);
// Digest form (Base64 of SHA-256) for texts that are only compared.
CQString gib_passwort_hash(const CQString& text);

// Login passwords: "pbkdf2-sha256$<iterations>$<salt>$<hash>" with a random
// 16-byte salt and a 32-byte PBKDF2-HMAC-SHA256 hash, both Base64. A stored
// count outside KENNWORT_ITERATIONEN_MIN..KENNWORT_ITERATIONEN_MAX makes the
// form unusable (no check runs with it).
constexpr int KENNWORT_ITERATIONEN = 600000;
constexpr int KENNWORT_ITERATIONEN_MIN = 1000;
constexpr int KENNWORT_ITERATIONEN_MAX = 2000000;
// A count outside the range gives KENNWORT_ITERATIONEN.
CQString erzeuge_kennwort_hash(const CQString& kennwort, int iterationen = KENNWORT_ITERATIONEN);
// Compares in constant time. Besides the PBKDF2 form the older digest form
// (gib_passwort_hash) is accepted, so that the caller can replace it. An
// empty password never matches.
bool pruefe_kennwort(const CQString& kennwort, const CQString& gespeichert);
// True when the empty password would fit the PBKDF2 or digest form.
bool passt_leeres_kennwort(const CQString& gespeichert);
// The PBKDF2 work of a check with KENNWORT_ITERATIONEN and no result, for a
// user who is not known: his refusal takes as long as a known user's.
void kennwort_blindpruefung(const CQString& kennwort);
// The PBKDF2 form with a count in range, a salt and a 32-byte hash.
bool ist_gueltige_kennwort_form(const CQString& gespeichert);
// True when the stored text is not the PBKDF2 form with at least
// KENNWORT_ITERATIONEN iterations (replace it after a successful login).
bool braucht_neuen_kennwort_hash(const CQString& gespeichert);
