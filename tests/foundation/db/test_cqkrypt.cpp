// Stored forms of passwords.

#include "foundation/core/cfehler.h"
#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// Checks how passwords and other secrets are stored and read back: reversible forms under a
// built-in key, one-way hashes with and without salt, and secrets under a random key file of the
// user or of the installation. Storing a secret creates the key file if needed; reading recognises
// the form from the text itself, and the renewing variant hands a new form to a callback when it
// has read an old one. Keys and key file paths are state of the whole process, so the fixtures
// restore them after each test. Otherwise a later test would work with the wrong key.
class Passwortform : public orvesta::test::ImTempVerzeichnis {
protected:
    // Some tests change the key or the vector, and these settings outlast the test. TearDown also
    // runs when a test has failed, so the defaults come back in either case.
    void TearDown() override
    {
        gib_sv_kennwort_schluessel().setze_auf_defaultwert();
        gib_sv_kennwort_vektor().setze_auf_defaultwert();
    }
};

// Returns the name of the step that failed, or an empty text if decryption succeeded, so a caller
// expecting a certain step also fails when no exception comes.
std::string fehlerort_beim_entschluesseln(const CQString& gespeichert)
{
    try {
        entschluessele_passwort(gespeichert);
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        // The text of the exception is built from the method name, for example
        // "EVP_DecryptFinal_ex failed!".
        EXPECT_EQ(f.gib_text(), f.gib_methode() + " failed!");
        return f.gib_methode();
    }
    return "";
}

}  // namespace

TEST_F(Passwortform, GespeicherteFormBleibtLesbar)
{
    // Forms written by earlier installations with the built-in key and vector.
    EXPECT_EQ(verschluessele_passwort(CQString("geheim")), QString("gbJFCEaEgFd+UCpR02lAht=="));
    // Key and vector are fixed and there is no salt, so equal passwords give equal forms and can
    // be compared with literals. A change to the key, the vector or the cipher would make stored
    // passwords unreadable.
    EXPECT_EQ(entschluessele_passwort(CQString("gbJFCEaEgFd+UCpR02lAht==")), QString("geheim"));
    // This password has 16 letters but 17 bytes, since the ö takes two in UTF-8. It therefore
    // needs a second cipher block.
    EXPECT_EQ(entschluessele_passwort(CQString("Xy+Gj71tMpzk/JZgI1fJH/gOdjZwIWkwZF8ai+fnjW2=")),
              QString("Passwört-1234567"));
    // The default values are pinned because the forms above can be read with no others.
    EXPECT_EQ(gib_sv_kennwort_schluessel().gib_wert(), "Xq7mPzR2wK9nBv4tLc8hJd3sFg6yTa5e");
    EXPECT_EQ(gib_sv_kennwort_vektor().gib_wert(), "mW3xK8vQ2rT7yL5n");
}

TEST_F(Passwortform, LaengeDerVerschluesseltenForm)
{
    // Padding adds 1 to 16 bytes up to the next multiple of 16, and base64 turns each started
    // group of 3 bytes into 4 characters. So 15 bytes become 16 and then 24 characters, while 16
    // bytes become 32 and then 44. An empty password is not padded and stays empty.
    const std::pair<int, int> faelle[] = {{0, 0}, {1, 24}, {15, 24}, {16, 44}, {31, 44}, {32, 64}};
    for (const auto& [bytes, laenge] : faelle) {
        const CQString klar(QString(bytes, 'a'));
        const CQString form = verschluessele_passwort(klar);
        EXPECT_EQ(form.size(), laenge) << bytes;
        EXPECT_EQ(entschluessele_passwort(form), klar);
    }
}

TEST_F(Passwortform, HexFormWirdGelesen)
{
    CQKrypt krypt;
    CQString hex;
    krypt.hex_kodiere(CQString("Grüße"), hex);
    // The digits are those of the UTF-8 bytes: ü is C3BC and ß is C39F, so five letters give seven
    // bytes and fourteen digits.
    EXPECT_EQ(hex, QString("4772C3BCC39F65"));
    // The decrypting function takes the hex form as well and finds out by itself which one it has.
    EXPECT_EQ(entschluessele_passwort(hex), QString("Grüße"));
    CQString zurueck;
    krypt.hex_dekodiere(hex, zurueck);
    EXPECT_EQ(zurueck, QString("Grüße"));
    // An empty text counts as hex, so a true answer doesn't mean there is anything to decode.
    // Lower-case digits are not accepted.
    EXPECT_TRUE(CQKrypt::ist_hex_kodiert(""));
    EXPECT_TRUE(CQKrypt::ist_hex_kodiert("0A1F"));
    EXPECT_FALSE(CQKrypt::ist_hex_kodiert("0a1f"));
    // Old stored texts may hold a zero byte: the password ends there.
    EXPECT_EQ(entschluessele_passwort(CQString("41004243")), QString("A"));
}

TEST_F(Passwortform, BeschaedigteFormUndFremderSchluessel)
{
    // The last block changed: the padding check of the final step fails.
    EXPECT_EQ(fehlerort_beim_entschluesseln(CQString("gbOFTNzFsOn+MVpC00tFkg==")),
              "EVP_DecryptFinal_ex");
    // This key has the right length but differs from the one used before. New forms come out
    // differently, and the old form is noticed as unreadable by its padding. With fixed texts the
    // outcome is repeatable; a random one could end in valid padding by chance.
    gib_sv_kennwort_schluessel().setze_wert("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(verschluessele_passwort(CQString("geheim")), QString("gYO3dQF/MEZZ1t3mT+H+lI=="));
    EXPECT_EQ(fehlerort_beim_entschluesseln(CQString("gbJFCEaEgFd+UCpR02lAht==")),
              "EVP_DecryptFinal_ex");
}

TEST_F(Passwortform, SchluesselFalscherLaengeWirdAbgewiesen)
{
    // The short vector is accepted by the setting and refused when it is used for encrypting.
    gib_sv_kennwort_vektor().setze_wert("kurz");
    EXPECT_THROW(verschluessele_passwort(CQString("x")), CFehler);
    // An empty password is returned as it is before the vector matters, so even the bad vector
    // causes no exception.
    EXPECT_EQ(verschluessele_passwort(CQString()), QString());
    // The constructor checks lengths too: the vector has its 16 bytes here, but the key is one
    // short of 32.
    EXPECT_THROW(CQKrypt(std::string(31, 'k'), std::string(16, 'v')), CFehler);
}

TEST_F(Passwortform, DigestIstBase64DerRohenBytes)
{
    // The expected text is computed separately with Qt, from the UTF-8 bytes. It is the base64 of
    // the raw digest, not of its hex digits.
    const QByteArray erwartet =
        QCryptographicHash::hash(QString("Grüße").toUtf8(), QCryptographicHash::Sha256).toBase64();
    const CQString hash = gib_passwort_hash(CQString("Grüße"));
    EXPECT_EQ(hash, QString::fromLatin1(erwartet));
    // A digest of 32 bytes makes ten full groups of 3 and a rest of 2, so 11 * 4 = 44 characters
    // ending in a single "=".
    EXPECT_EQ(hash.size(), 44);
    EXPECT_TRUE(hash.endsWith("=") && !hash.endsWith("=="));
    EXPECT_EQ(CQKrypt().gib_hash("Grüße"), hash);
}

TEST_F(Passwortform, Base64Grenzfaelle)
{
    // These bytes bring out both special characters, + and /. Taking one, two or three of them
    // gives two, one or no "=" at the end.
    const unsigned char bytes[] = {0xFB, 0xFF, 0x00};
    EXPECT_EQ(CQKrypt::base64_kodiere(bytes, 1), "+w==");
    EXPECT_EQ(CQKrypt::base64_kodiere(bytes, 2), "+/8=");
    EXPECT_EQ(CQKrypt::base64_kodiere(bytes, 3), "+/8A");
    // The length has to be given here, as a string built from the literal alone would end before
    // the zero byte.
    EXPECT_EQ(CQKrypt::base64_dekodiere("+/8A"), std::string("\xFB\xFF\x00", 3));
    EXPECT_EQ(CQKrypt::base64_dekodiere("+/8="), "\xFB\xFF");
    // Reading stops at the first character outside the alphabet.
    EXPECT_EQ(CQKrypt::base64_dekodiere("+w\n+/8A"), "\xFB");
    // The minus sign belongs to the URL variant of base64, which is not read here.
    EXPECT_FALSE(CQKrypt::ist_base64_zeichen('-'));
}

TEST(Kennworthash, Pbkdf2FormMitSalz)
{
    // 1000 is the lowest count accepted, as 999 is refused further down, and it keeps the test
    // quick.
    const CQString a = erzeuge_kennwort_hash(CQString("Anmeldung"), 1000);
    const CQString b = erzeuge_kennwort_hash(CQString("Anmeldung"), 1000);
    const QStringList teile = a.split('$');
    // The test stops here if the number of parts is wrong, because the next lines index into the
    // list.
    ASSERT_EQ(teile.size(), 4);
    EXPECT_EQ(teile[0], QString("pbkdf2-sha256"));
    EXPECT_EQ(teile[1], QString("1000"));
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_TRUE(pruefe_kennwort(CQString("Anmeldung"), a));
    // Both forms match although they differ: what is needed for the check, count and salt, is read
    // from the stored form.
    EXPECT_TRUE(pruefe_kennwort(CQString("Anmeldung"), b));
    EXPECT_FALSE(pruefe_kennwort(CQString("anmeldung"), a));
    // The form has four parts and the right name, but a count of zero makes it invalid.
    EXPECT_FALSE(pruefe_kennwort(CQString("Anmeldung"), CQString("pbkdf2-sha256$0$AAAA$BBBB")));
    EXPECT_FALSE(pruefe_kennwort(CQString(""), CQString("")));
    EXPECT_TRUE(braucht_neuen_kennwort_hash(a));  // fewer iterations than required
}

TEST(Kennworthash, LeeresKennwortPasstNie)
{
    // Both kinds of hash are tried, the salted one and the plain digest. The normal check refuses
    // an empty password even against its own hash; a separate function tells whether a form was
    // made from one.
    for (const CQString& form : {erzeuge_kennwort_hash(CQString(), 1000), gib_passwort_hash(CQString())}) {
        EXPECT_FALSE(pruefe_kennwort(CQString(), form)) << form.toStdString();
        EXPECT_TRUE(passt_leeres_kennwort(form)) << form.toStdString();
    }
    EXPECT_FALSE(passt_leeres_kennwort(erzeuge_kennwort_hash(CQString("x"), 1000)));
    // No stored hash is not the same as the hash of an empty password.
    EXPECT_FALSE(passt_leeres_kennwort(CQString()));
}

// A stored count outside the range is refused before any work is done.
TEST(Kennworthash, IterationenBegrenzt)
{
    // A real form is taken apart and just its count replaced. Name, salt and hash stay valid, so a
    // refusal comes from the count.
    const QStringList teile = erzeuge_kennwort_hash(CQString("x"), 1000).split('$');
    auto mit_anzahl = [&](const QString& anzahl) {
        return CQString(QStringList{teile[0], anzahl, teile[2], teile[3]}.join('$'));
    };
    // The form put together again with its own count still works, which shows that the rebuilding
    // itself does no harm.
    EXPECT_TRUE(ist_gueltige_kennwort_form(mit_anzahl("1000")));
    EXPECT_TRUE(pruefe_kennwort(CQString("x"), mit_anzahl("1000")));
    // The cases are one below the minimum, zero, a negative number, two counts above the maximum
    // and a text that is no number.
    for (const char* anzahl : {"999", "0", "-5", "2000001", "100000000", "x"}) {
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(ist_gueltige_kennwort_form(mit_anzahl(anzahl))) << anzahl;
        EXPECT_FALSE(pruefe_kennwort(CQString("x"), mit_anzahl(anzahl))) << anzahl;
        // The time limit shows that nothing was computed: a hundred million iterations would take
        // far longer than half a second.
        EXPECT_LT(uhr.elapsed(), 500) << anzahl;
    }
    // A count above the maximum is not cut down to the maximum when a hash is made; the standard
    // count is used instead.
    EXPECT_TRUE(erzeuge_kennwort_hash(CQString("x"), KENNWORT_ITERATIONEN_MAX + 1)
                    .startsWith(QString("pbkdf2-sha256$%1$").arg(KENNWORT_ITERATIONEN)));
}

TEST(Kennworthash, StandardformUndAlteDigestform)
{
    // Without a count the standard one is used, so this form needs no renewal, unlike those made
    // with 1000.
    const CQString neu = erzeuge_kennwort_hash(CQString("Start!1"));
    EXPECT_TRUE(neu.startsWith(QString("pbkdf2-sha256$%1$").arg(KENNWORT_ITERATIONEN)));
    EXPECT_GE(KENNWORT_ITERATIONEN, 600000);
    EXPECT_TRUE(pruefe_kennwort(CQString("Start!1"), neu));
    EXPECT_FALSE(braucht_neuen_kennwort_hash(neu));

    // The unsalted digest is still accepted, so a password stored that way can be checked, but it
    // is reported as due for renewal.
    const CQString alt = gib_passwort_hash(CQString("Start!1"));
    EXPECT_TRUE(pruefe_kennwort(CQString("Start!1"), alt));
    EXPECT_FALSE(pruefe_kennwort(CQString("Start!2"), alt));
    EXPECT_TRUE(braucht_neuen_kennwort_hash(alt));
}

TEST_F(Passwortform, GespeicherteEinstellungOderKlartext)
{
    const CQString form = verschluessele_passwort(CQString("geheim"));
    CQString klar;
    EXPECT_TRUE(lies_geheimnis(form, klar, nullptr, true));
    EXPECT_EQ(klar, QString("geheim"));
    // An empty stored text counts as read successfully and must clear the output, which still
    // holds "geheim" from the call before.
    EXPECT_TRUE(lies_geheimnis(CQString(), klar, nullptr, true));
    EXPECT_EQ(klar, QString());
    // A damaged or clear form stays as it stands.
    EXPECT_TRUE(lies_geheimnis(CQString("gbOFTNzFsOn+MVpC00tFkg=="), klar, nullptr, true));
    // Reading succeeds just because the last argument allows clear text: what can't be decrypted
    // is then taken as the secret itself.
    EXPECT_EQ(klar, QString("gbOFTNzFsOn+MVpC00tFkg=="));
}

namespace {

class Geheimnis : public orvesta::test::ImTempVerzeichnis {
protected:
    // The folder "daten" does not exist yet, so the first store has to create the folder as well
    // as the key file.
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        setze_benutzerschluessel_datei(fordner.filePath(QStringLiteral("daten/benutzer.schluessel")));
    }
    // An empty path brings back the default location of the user's key.
    void TearDown() override { setze_benutzerschluessel_datei(QString()); }

    QTemporaryDir fordner;
};

}  // namespace

TEST_F(Geheimnis, SchluesselDerInstallationZufaelligUndNurFuerDenBesitzer)
{
    const QString datei = gib_benutzerschluessel_datei();
    EXPECT_FALSE(QFileInfo::exists(datei));
    // Asking for the path above created nothing; the key comes into being with the first secret
    // stored.
    const CQString form = speichere_geheimnis(CQString("geheim"));
    ASSERT_FALSE(form.isEmpty());
    const QFileInfo info(datei);
    ASSERT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 32);
    // With the owner's bits masked out nothing may remain, so group and others have no access. Qt
    // also reports the rights of the current user separately, hence the two User flags.
    EXPECT_EQ(info.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser), 0);
    // Neither the clear text nor the built-in key's form; each store differs.
    EXPECT_FALSE(form.contains(QStringLiteral("geheim")));
    EXPECT_NE(form, verschluessele_passwort(CQString("geheim")));
    EXPECT_NE(speichere_geheimnis(CQString("geheim")), form);
    CQString klar;
    // The flag starts with the opposite of the expected result, so a call that didn't set it would
    // be noticed.
    bool alt = true;
    ASSERT_TRUE(lies_geheimnis(form, klar, &alt));
    EXPECT_EQ(klar, QString("geheim"));
    EXPECT_FALSE(alt);

    // Another installation's key is random too and opens nothing, not even
    // as a clear text.
    QTemporaryDir andere;
    setze_benutzerschluessel_datei(andere.filePath(QStringLiteral("k")));
    // This store creates the second key. From here on a failed read means a wrong key, not a
    // missing one.
    EXPECT_FALSE(speichere_geheimnis(CQString("x")).isEmpty());
    QFile a(andere.filePath(QStringLiteral("k")));
    QFile b(datei);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_NE(a.readAll(), b.readAll());
    EXPECT_FALSE(lies_geheimnis(form, klar, &alt, true));
    // The callback must not run: after a failed read it would replace the stored form with
    // something useless.
    EXPECT_EQ(lies_geheimnis_und_erneuere(form, [](const CQString&) { ADD_FAILURE(); }, true), QString());
}

TEST_F(Geheimnis, AlteFormWirdEinmalGelesenUndNeuGespeichert)
{
    // These are a form under the built-in key, the hex digits of "geheim" and the bare text. The
    // last one needs permission to be taken as clear text.
    const struct {
        CQString gespeichert;
        bool klartext_erlaubt;
        const char* klar;
    } faelle[] = {
        {verschluessele_passwort(CQString("geheim")), false, "geheim"},
        {CQString("67656865696D"), false, "geheim"},
        {CQString("geheim"), true, "geheim"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString(f.gespeichert).toStdString());
        CQString gespeichert = f.gespeichert;
        int erneuert = 0;
        // The callback plays the part of the place where the secret is kept, and counts how often
        // it is written.
        const auto speichere = [&](const CQString& neu) {
            ++erneuert;
            gespeichert = neu;
        };
        EXPECT_EQ(lies_geheimnis_und_erneuere(gespeichert, speichere, f.klartext_erlaubt), QString(f.klar));
        EXPECT_EQ(erneuert, 1);
        EXPECT_NE(gespeichert, f.gespeichert);
        // From now on the new form: read without storing again.
        EXPECT_EQ(lies_geheimnis_und_erneuere(gespeichert, speichere, f.klartext_erlaubt), QString(f.klar));
        EXPECT_EQ(erneuert, 1);
    }
    // A text that is no form at all gives nothing unless clear text is allowed.
    CQString klar;
    // Blanks and the exclamation mark are not in the base64 alphabet, so this can't be an
    // encrypted form.
    EXPECT_FALSE(lies_geheimnis(CQString("kein Base64 !"), klar));
    EXPECT_TRUE(lies_geheimnis(CQString(), klar));
    // An empty secret gives an empty form. An empty result means failure only if the secret was
    // not empty.
    EXPECT_TRUE(speichere_geheimnis(CQString()).isEmpty());
}

TEST_F(Geheimnis, OhneSchluesselWirdNichtsGespeichert)
{
    // The key file cannot be made (its folder is a plain file).
    QFile sperre(fordner.filePath(QStringLiteral("datei")));
    // A plain file stands where the key's folder would have to be. Creating it then fails whatever
    // rights the test runs with.
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    setze_benutzerschluessel_datei(fordner.filePath(QStringLiteral("datei/k")));
    EXPECT_TRUE(speichere_geheimnis(CQString("geheim")).isEmpty());
    CQString gespeichert = verschluessele_passwort(CQString("geheim"));
    const CQString vorher = gespeichert;
    // The old form needs just the built-in key, so it can still be read. The renewal fails, and
    // the callback must not be given the empty form, or the password would be lost.
    EXPECT_EQ(lies_geheimnis_und_erneuere(gespeichert, [&](const CQString& neu) { gespeichert = neu; }),
              QString("geheim"));
    EXPECT_EQ(gespeichert, vorher);
}

namespace {

// The installation's key in a folder of the test; the user's key elsewhere.
class Installationsgeheimnis : public orvesta::test::ImTempVerzeichnis {
protected:
    // Each key gets its own folder, neither of which exists yet, so a test can see which of the
    // two files was created.
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        setze_benutzerschluessel_datei(fordner.filePath(QStringLiteral("benutzer/k")));
        setze_installation(fordner.filePath(QStringLiteral("installation/orvesta_installation.schluessel")));
    }
    void TearDown() override
    {
        setze_benutzerschluessel_datei(QString());
        gib_sv_installationsschluessel_datei().setze_auf_defaultwert();
    }
    // The path of this key comes from a setting, so switching to another installation takes no
    // more than a new value.
    static void setze_installation(const QString& datei)
    {
        gib_sv_installationsschluessel_datei().setze_wert(datei.toStdString());
    }
    // A file that can't be opened gives an empty array, so two missing files would compare as
    // equal.
    static QByteArray bytes(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir fordner;
};

}  // namespace

TEST_F(Installationsgeheimnis, ProgrammeEinerInstallationLesenEinanderUndSonstNiemand)
{
    const QString datei = gib_installationsschluessel_datei();
    // The second argument selects the installation's key; without it the user's key is used.
    const CQString form = speichere_geheimnis(CQString("Grüße;1"), EGeheimnis::installation);
    ASSERT_FALSE(form.isEmpty());
    const QFileInfo info(datei);
    ASSERT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 32);
    EXPECT_EQ(info.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser), 0);
    // Only the one key file: no user key, no temporary file left.
    EXPECT_FALSE(QFileInfo::exists(gib_benutzerschluessel_datei()));
    // Hidden files are counted too, so a leftover with a leading dot would also be found.
    EXPECT_EQ(QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_NE(speichere_geheimnis(CQString("Grüße;1"), EGeheimnis::installation), form);

    // The server and a desktop: other users (own user keys), one
    // installation file.
    for (const char* benutzer : {"server/k", "desktop/k"}) {
        // No user key exists at either path, and none is needed to read a form of the
        // installation.
        setze_benutzerschluessel_datei(fordner.filePath(QString::fromLatin1(benutzer)));
        CQString klar;
        bool alt = true;
        EXPECT_TRUE(lies_geheimnis(form, klar, &alt)) << benutzer;
        EXPECT_EQ(klar, QString("Grüße;1"));
        EXPECT_FALSE(alt);
    }
    // A copy of the file named by the setting reads it too.
    const QString kopie = fordner.filePath(QStringLiteral("kopie.schluessel"));
    ASSERT_TRUE(QFile::copy(datei, kopie));
    setze_installation(kopie);
    EXPECT_EQ(lies_geheimnis(form), QString("Grüße;1"));

    // Another installation's key opens nothing, not even as clear text.
    setze_installation(fordner.filePath(QStringLiteral("andere/k")));
    // Storing creates the other installation's key first, so the read below fails because the key
    // is wrong and not because it is absent.
    EXPECT_FALSE(speichere_geheimnis(CQString("x"), EGeheimnis::installation).isEmpty());
    CQString klar;
    EXPECT_FALSE(lies_geheimnis(form, klar, nullptr, true));
    EXPECT_NE(bytes(datei), bytes(gib_installationsschluessel_datei()));
}

TEST_F(Installationsgeheimnis, VeraenderteFormWirdAbgewiesen)
{
    const CQString form = speichere_geheimnis(CQString("geheim"), EGeheimnis::installation);
    std::string roh = CQKrypt::base64_dekodiere(form.toStdString());
    // The form has 5 leading bytes, a nonce of 12, the cipher text and a tag of 16. The length
    // must exceed 33, or there would be no cipher byte to change.
    ASSERT_GT(roh.size(), 5u + 12u + 16u);
    const struct {
        const char* was;
        // Position 6 lies in the nonce (5 to 16), 18 is the second cipher byte, and the last byte
        // belongs to the tag.
        size_t stelle;
    } faelle[] = {{"Nonce", 6}, {"Chiffre", 5 + 12 + 1}, {"Tag", roh.size() - 1}};
    for (const auto& f : faelle) {
        std::string kaputt = roh;
        // A single flipped bit is enough, and the text is still proper base64 after encoding.
        kaputt[f.stelle] = static_cast<char>(kaputt[f.stelle] ^ 0x01);
        const CQString text(CQKrypt::base64_kodiere(reinterpret_cast<const unsigned char*>(kaputt.data()),
                                                    static_cast<int>(kaputt.size())));
        CQString klar;
        // Although clear text is allowed, a damaged form must not be passed off as the secret.
        EXPECT_FALSE(lies_geheimnis(text, klar, nullptr, true)) << f.was;
        EXPECT_TRUE(klar.isEmpty());
    }
    // The user's magic on an installation form: neither key opens it.
    std::string umbenannt = roh;
    // The fourth leading byte is part of what tells the two kinds of form apart, so this change
    // sends the reader to the user's key.
    umbenannt[3] = 'G';
    const CQString text(CQKrypt::base64_kodiere(reinterpret_cast<const unsigned char*>(umbenannt.data()),
                                                static_cast<int>(umbenannt.size())));
    EXPECT_EQ(lies_geheimnis(text), QString());
    // The untouched form still opens, so the failures above come from the changes and not from the
    // key.
    EXPECT_EQ(lies_geheimnis(form), QString("geheim"));
}

TEST_F(Installationsgeheimnis, VerweisOderFalscheGroesseWirdMitKlaremFehlerAbgewiesen)
{
    const QString ziel = fordner.filePath(QStringLiteral("echt.schluessel"));
    {
        // The block closes the file at its end, so its bytes are on disk before it is used as a
        // key.
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The target has the right size and is a good key by itself, so what gets refused later is
        // the link.
        f.write(QByteArray(32, 'k'));
    }
    const QString verweis = fordner.filePath(QStringLiteral("verweis.schluessel"));
    ASSERT_TRUE(QFile::link(ziel, verweis));
    const QString kurz = fordner.filePath(QStringLiteral("kurz.schluessel"));
    {
        QFile f(kurz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(31, 'k'));
    }
    const QString ordner = fordner.filePath(QStringLiteral("ordner.schluessel"));
    ASSERT_TRUE(QDir().mkpath(ordner));

    setze_installation(ziel);
    // The form is made with a proper key file first. When reading it fails below, the cause is the
    // file named by the setting.
    const CQString form = speichere_geheimnis(CQString("geheim"), EGeheimnis::installation);
    ASSERT_FALSE(form.isEmpty());
    const struct {
        QString datei;
        const char* meldung;
    } faelle[] = {{verweis, "ist ein Verweis"}, {kurz, "ungültig (31 Byte statt 32)"},
                  {ordner, "keine gewöhnliche Datei"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        setze_installation(f.datei);
        QString fehler;
        EXPECT_TRUE(speichere_geheimnis(CQString("geheim"), EGeheimnis::installation, &fehler).isEmpty());
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        // The message names the file concerned, so that the user can find it.
        EXPECT_TRUE(fehler.contains(f.datei));
        CQString klar;
        // Cleared so that the message of the failed store can't satisfy the check after the read.
        fehler.clear();
        EXPECT_FALSE(lies_geheimnis(form, klar, nullptr, true, &fehler));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
    }
    // Nothing was written over the refused files.
    EXPECT_EQ(QFileInfo(kurz).size(), 31);
    // The link is still a link, so it was not replaced by a new key file either.
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
}

TEST_F(Installationsgeheimnis, AlteUndBenutzerFormWerdenEinmalUnterDemSchluesselDerInstallationGespeichert)
{
    const CQString benutzerform = speichere_geheimnis(CQString("geheim"));
    // Besides the two older forms this has one under the user's key, which must also move to the
    // installation's key when that is asked for.
    const CQString faelle[] = {verschluessele_passwort(CQString("geheim")), CQString("67656865696D"), benutzerform};
    for (const CQString& f : faelle) {
        SCOPED_TRACE(f.toStdString());
        CQString gespeichert = f;
        int erneuert = 0;
        const auto speichere = [&](const CQString& neu) {
            ++erneuert;
            gespeichert = neu;
        };
        EXPECT_EQ(lies_geheimnis_und_erneuere(gespeichert, speichere, false, EGeheimnis::installation),
                  QString("geheim"));
        // Exactly one write is required before the new form is examined; the second read below
        // must not add another.
        ASSERT_EQ(erneuert, 1);
        // The kind of form is told from the raw bytes, so the base64 has to be undone first.
        EXPECT_TRUE(ist_installationsgeschuetzt(QByteArray::fromBase64(gespeichert.toLatin1())));
        EXPECT_EQ(lies_geheimnis_und_erneuere(gespeichert, speichere, false, EGeheimnis::installation),
                  QString("geheim"));
        EXPECT_EQ(erneuert, 1);
    }
    // A setting kept by the user alone stays in the installation's form once
    // it has it: both read it.
    CQString gespeichert = speichere_geheimnis(CQString("geheim"), EGeheimnis::installation);
    // The change goes one way: a form under the user's key is moved to the installation's, but
    // reading for the user does not move it back.
    EXPECT_EQ(lies_geheimnis_und_erneuere(gespeichert, [](const CQString&) { ADD_FAILURE(); }), QString("geheim"));
}

TEST(Speicherform, NurDiesesProgrammLiestSie)
{
    // This form is meant for keeping a secret in memory. Hiding the same text twice gives
    // different results.
    const CQString verborgen = verberge_im_speicher(CQString("geheim"));
    EXPECT_FALSE(verborgen.contains(QStringLiteral("geheim")));
    EXPECT_NE(verberge_im_speicher(CQString("geheim")), verborgen);
    EXPECT_EQ(hole_aus_speicher(verborgen), QString("geheim"));
    // Memory forms and stored forms don't mix: each reading function gives an empty text for the
    // other's kind.
    EXPECT_EQ(hole_aus_speicher(verschluessele_passwort(CQString("geheim"))), QString());
    EXPECT_EQ(lies_geheimnis(verborgen), QString());
    EXPECT_EQ(verberge_im_speicher(CQString()), QString());
}

TEST_F(Installationsgeheimnis, KennwortEinstellungNachGeltungsbereich)
{
    // The scope of a setting decides the key: a local one is protected with the user's key, a
    // shared one with that of the installation.
    static auto* lokal = new CQStringSteuer(CQString("/Privat/Test/KennwortLokal"), "", LOCAL_ONLY, CQString(), true);
    static auto* geteilt = new CQStringSteuer(CQString("/Privat/Test/KennwortGeteilt"), "", CQString(), true);
    ASSERT_TRUE(setze_kennwort(*lokal, CQString("eins")));
    ASSERT_TRUE(setze_kennwort(*geteilt, CQString("zwei")));
    EXPECT_TRUE(ist_benutzergeschuetzt(QByteArray::fromBase64(lokal->gib_qwert().toLatin1())));
    EXPECT_TRUE(ist_installationsgeschuetzt(QByteArray::fromBase64(geteilt->gib_qwert().toLatin1())));
    EXPECT_EQ(lies_geheimnis(lokal->gib_qwert()), QString("eins"));
    EXPECT_EQ(lies_geheimnis(geteilt->gib_qwert()), QString("zwei"));

    // Without a key nothing is stored, the old value stays.
    const CQString vorher = geteilt->gib_qwert();
    // The path leads through the user's key file, which exists since "eins" was stored above. A
    // file can't serve as a folder, so no key can be made.
    setze_installation(fordner.filePath(QStringLiteral("benutzer/k/unter/einer/datei")));
    EXPECT_FALSE(setze_kennwort(*geteilt, CQString("drei")));
    EXPECT_EQ(geteilt->gib_qwert(), vorher);
    // Clearing a password needs no key and therefore works even now.
    EXPECT_TRUE(setze_kennwort(*geteilt, CQString()));
    EXPECT_EQ(geteilt->gib_qwert(), QString());

    // Without the setting: the file in the data folder both programs share.
    gib_sv_installationsschluessel_datei().setze_auf_defaultwert();
    EXPECT_EQ(gib_installationsschluessel_datei(),
              gib_benutzer_datenordner().absoluteFilePath(QStringLiteral("orvesta_installation.schluessel")));
}

// Programs of one installation that start together make one key between
// them: each reads what the others stored.
TEST_F(Installationsgeheimnis, GleichzeitigeProgrammeMachenEinenSchluessel)
{
    // No key exists when the programs start, so all of them may try to create it at once.
    constexpr int PROGRAMME = 4;
    std::vector<pid_t> kinder;
    for (int i = 0; i < PROGRAMME; ++i) {
        // Each child has its own copy of the memory, so they can agree on a key through the file
        // alone.
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            const CQString form = speichere_geheimnis(CQString("geheim %1").arg(i), EGeheimnis::installation);
            QFile ablage(fordner.filePath(QStringLiteral("form%1").arg(i)));
            const bool ok = !form.isEmpty() && ablage.open(QIODevice::WriteOnly) && ablage.write(form.toLatin1()) > 0;
            // Closed by hand because _exit runs no destructors and writes out no buffers. That is
            // wanted here, as a normal end could delete the temporary folder while the others
            // still use it.
            ablage.close();
            ::_exit(ok ? 0 : 1);
        }
        kinder.push_back(kind);
    }
    // All children must have finished before their files are read.
    for (const pid_t kind : kinder) {
        int status = -1;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int i = 0; i < PROGRAMME; ++i) {
        const QByteArray form = bytes(fordner.filePath(QStringLiteral("form%1").arg(i)));
        EXPECT_FALSE(form.contains("geheim"));
        // The parent reads all the forms with the one key that is left. Had two children used
        // different keys, at least one form would fail here.
        EXPECT_EQ(lies_geheimnis(CQString(QString::fromLatin1(form))), QString("geheim %1").arg(i));
    }
    EXPECT_EQ(QFileInfo(gib_installationsschluessel_datei()).size(), 32);
}

// The user's key of an older version, in the folder of the program's own
// name, is taken over into the folder all his programs share.
TEST_F(Installationsgeheimnis, AlterBenutzerschluesselWirdUebernommen)
{
    const QString alt =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/bna_benutzer.schluessel");
    // A key already lying there would be used instead of a new one, and the test would work on a
    // foreign file.
    ASSERT_FALSE(QFileInfo::exists(alt));
    // Pointing the path at the old place and storing a secret produces a key just as an older
    // version would have left it.
    setze_benutzerschluessel_datei(alt);
    const CQString form = speichere_geheimnis(CQString("geheim"));
    ASSERT_FALSE(form.isEmpty());

    // With the path empty the default applies again, now inside the data folder set on the next
    // line.
    setze_benutzerschluessel_datei(QString());
    setze_benutzer_datenordner(fordner.filePath(QStringLiteral("daten")));
    const QString neu = gib_benutzerschluessel_datei();
    EXPECT_EQ(neu, fordner.filePath(QStringLiteral("daten/bna_benutzer.schluessel")));
    EXPECT_EQ(lies_geheimnis(form), QString("geheim"));
    // The key is taken over byte for byte; a new one would make the user's stored secrets
    // unreadable.
    EXPECT_EQ(bytes(neu), bytes(alt));
    EXPECT_EQ(QFileInfo(neu).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              0);
    // Once there, the shared file is the key: the old one is not read again.
    QFile::remove(alt);
    EXPECT_EQ(lies_geheimnis(form), QString("geheim"));
    // TearDown does not reset the data folder, so it is done here for the tests that follow.
    setze_benutzer_datenordner(QString());
}
