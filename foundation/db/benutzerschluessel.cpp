/*
 * Encrypts and decrypts short byte strings with AES-256-GCM under one of three keys: one from a
 * user key file, one from an installation key file, and one that lives only in this process. The
 * public pairs pick a key and a magic and hand over to shared helpers, which read the key, run the
 * cipher and wipe the local key copy. Encrypting with a file key creates a missing file, while
 * decrypting only reads it. Key file access is serialised by one mutex within the process, and the
 * user pair first tries to take over an older key file.
 */
#include "foundation/db/benutzerschluessel.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The key length of AES-256 in bytes and also the exact size of a key file. A file of any other
// size is refused.
constexpr int SCHLUESSEL_LAENGE = 32;
// 96 bits, the usual nonce size for GCM. Together with the tag length and the magic it fixes the
// stored layout, so changing one of them makes existing values unreadable.
constexpr int NONCE_LAENGE = 12;
constexpr int TAG_LAENGE = 16;
// The magic is authenticated with the value: a form never opens under the
// other kind of key.
const QByteArray MAGIE_BENUTZER = QByteArrayLiteral("ORVG1");
const QByteArray MAGIE_INSTALLATION = QByteArrayLiteral("ORVI1");
// Marks values made under the process key. They cannot be opened after a restart, because that key
// is random for each run.
const QByteArray MAGIE_SPEICHER = QByteArrayLiteral("ORVM1");

// Holds the path set by setze_benutzerschluessel_datei. Empty means none is set, and then the
// default file applies. It sits in a function so that it exists on first use, whatever the order
// of static initialisation.
QString& schluesseldatei_gesetzt()
{
    static QString datei;
    return datei;
}

struct EvpFrei {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using EvpZeiger = std::unique_ptr<EVP_CIPHER_CTX, EvpFrei>;

void setze_fehler(QString* fehler, const QString& text)
{
    if (fehler) *fehler = text;
}

// Overwrites the bytes through OPENSSL_cleanse, which the compiler does not drop as a dead store.
// data() detaches from shared copies first, so a QByteArray assigned from this one earlier keeps
// its content. The size stays the same.
void loesche(QByteArray& daten)
{
    if (!daten.isEmpty()) OPENSSL_cleanse(daten.data(), static_cast<size_t>(daten.size()));
}

// Reads errno, so call it before anything else can change that value.
QString systemfehler() { return QString::fromLocal8Bit(std::strerror(errno)); }

// fehlt is kept apart from fehler because only a missing file may lead to a new key. A file that
// exists but cannot be used is never replaced.
enum class ELesen { gelesen, fehlt, fehler };

// Reads an existing key file; a link, a special file or a wrong size is
// refused.
ELesen lies_vorhandene_datei(const QString& datei, QByteArray& schluessel, QString* fehler)
{
    const QByteArray pfad = QFile::encodeName(datei);
    // O_NOFOLLOW makes open fail with ELOOP when the last path part is a link. O_NONBLOCK keeps
    // the open from hanging on a FIFO without a writer, so that the S_ISREG test below can refuse
    // it.
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // No text is set here; the caller decides whether a missing file is an error.
        if (errno == ENOENT) return ELesen::fehlt;
        if (errno == ELOOP)
            setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 ist ein Verweis und wird nicht gelesen.").arg(datei));
        else
            setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 ist nicht lesbar: %2").arg(datei, systemfehler()));
        return ELesen::fehler;
    }
    struct stat info {};
    ELesen ergebnis = ELesen::fehler;
    // Checks the open descriptor and not the path, so the file tested is the one that is read even
    // if the name is changed in between.
    if (::fstat(fd, &info) != 0) {
        setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 ist nicht lesbar: %2").arg(datei, systemfehler()));
    } else if (!S_ISREG(info.st_mode)) {
        setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 ist keine gewöhnliche Datei.").arg(datei));
    } else if (info.st_size != SCHLUESSEL_LAENGE) {
        setze_fehler(fehler,
                     QStringLiteral("Schlüsseldatei %1 ist ungültig (%2 Byte statt %3).")
                         .arg(datei)
                         .arg(static_cast<qlonglong>(info.st_size))
                         .arg(SCHLUESSEL_LAENGE));
    } else {
        schluessel = QByteArray(SCHLUESSEL_LAENGE, '\0');
        const ssize_t gelesen = ::read(fd, schluessel.data(), SCHLUESSEL_LAENGE);
        if (gelesen == SCHLUESSEL_LAENGE) {
            ergebnis = ELesen::gelesen;
        } else {
            // A short read may have left part of a key in the buffer, so it is wiped and the
            // caller gets an empty array.
            loesche(schluessel);
            schluessel.clear();
            setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 ist nicht lesbar.").arg(datei));
        }
    }
    ::close(fd);
    return ergebnis;
}

// Writes the key as the file (mode 0600) unless there is one: to a private
// file first, then linked to its name, so that a program starting at the
// same time reads either no key or the whole one, never half of it. The
// key of the file made meanwhile by another program wins.
bool lege_schluesseldatei_an(const QString& datei, QByteArray& schluessel, QString* fehler)
{
    const QString ordner = QFileInfo(datei).absolutePath();
    if (!QDir().mkpath(ordner)) {
        setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 kann nicht angelegt werden: Ordner fehlt.").arg(datei));
        return false;
    }
    // QTemporaryFile makes its file with mode 0600.
    QTemporaryFile vorlaeufig(ordner + QStringLiteral("/.schluessel-XXXXXX"));
    // The steps run in order and stop at the first failure. flush passes Qt's buffer to the system
    // and fsync brings it to disk, so the final name is not given to content that is still
    // unwritten.
    const bool geschrieben = vorlaeufig.open() && vorlaeufig.write(schluessel) == schluessel.size() &&
                             vorlaeufig.flush() && ::fsync(vorlaeufig.handle()) == 0;
    if (!geschrieben) {
        setze_fehler(fehler,
                     QStringLiteral("Schlüsseldatei %1 kann nicht angelegt werden: %2").arg(datei, vorlaeufig.errorString()));
        return false;
    }
    vorlaeufig.close();
    // link fails with EEXIST when the name is taken, where rename would replace the other
    // program's key. Hard links need one file system, which is why the temporary file is made in
    // the same folder. The temporary name goes away with vorlaeufig; the linked name stays.
    if (::link(QFile::encodeName(vorlaeufig.fileName()).constData(), QFile::encodeName(datei).constData()) == 0)
        return true;
    if (errno == EEXIST) {
        // From here on the key of the existing file counts. The caller's key is wiped and
        // replaced, so the caller must go on with what schluessel holds after the return.
        loesche(schluessel);
        return lies_vorhandene_datei(datei, schluessel, fehler) == ELesen::gelesen;
    }
    setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 kann nicht angelegt werden: %2").arg(datei, systemfehler()));
    return false;
}

// Guards reading and creating key files among the threads of this process; other processes are
// handled by link. It is not recursive, so a function holding it must not call lies_schluessel. It
// is never destroyed, so code at program end can still lock it.
std::mutex& dateisperre()
{
    static auto* sperre = new std::mutex;
    return *sperre;
}

// The key of the file; made (random) when there is none and machen is set.
bool lies_schluessel(const QString& datei, QByteArray& schluessel, bool machen, QString* fehler)
{
    std::lock_guard<std::mutex> halten(dateisperre());
    const ELesen gelesen = lies_vorhandene_datei(datei, schluessel, fehler);
    if (gelesen != ELesen::fehlt) return gelesen == ELesen::gelesen;
    // With machen false a missing file gives false and leaves fehler untouched.
    if (!machen) return false;
    QByteArray neu(SCHLUESSEL_LAENGE, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(neu.data()), SCHLUESSEL_LAENGE) != 1) {
        setze_fehler(fehler, QStringLiteral("RAND_bytes"));
        return false;
    }
    const bool ok = lege_schluesseldatei_an(datei, neu, fehler);
    // neu may by now hold the key of another program's file. The assignment shares the data, and
    // the wipe below detaches first, so schluessel stays intact.
    if (ok) schluessel = neu;
    loesche(neu);
    return ok;
}

// Where older versions kept the user's key: a folder of each program's own
// name, so that another program of the user (bna_sender) did not find it.
// Taken over once into the folder that every program of the user shares.
void uebernimm_alten_benutzerschluessel(const QString& datei)
{
    // A path set explicitly is used as it is; the takeover concerns the default file only.
    if (!schluesseldatei_gesetzt().isEmpty()) return;
    const QString alt =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/bna_benutzer.schluessel");
    if (alt == datei) return;
    std::lock_guard<std::mutex> halten(dateisperre());
    // Once per key file and run: every encryption would look again.
    static QString* erledigt = new QString;
    if (*erledigt == datei) return;
    *erledigt = datei;
    QByteArray schluessel;
    // Any result but fehlt ends the takeover, so a file already there, even an unreadable one, is
    // left alone.
    if (lies_vorhandene_datei(datei, schluessel, nullptr) != ELesen::fehlt) {
        loesche(schluessel);
        return;
    }
    if (lies_vorhandene_datei(alt, schluessel, nullptr) != ELesen::gelesen) return;
    lege_schluesseldatei_an(datei, schluessel, nullptr);
    loesche(schluessel);
}

// Tests shape only, not authenticity. The smallest form is 5 + 12 + 16 = 33 bytes, which is an
// encrypted empty text.
bool ist_form(const QByteArray& daten, const QByteArray& magie)
{
    return daten.size() >= magie.size() + NONCE_LAENGE + TAG_LAENGE && daten.startsWith(magie);
}

// magie, nonce, AES-256-GCM cipher text of klartext (magie authenticated), tag.
QByteArray verschluessele(const QByteArray& magie, const QByteArray& schluessel, const QByteArray& klartext,
                          QString* fehler)
{
    // A fresh random nonce for each call: using one twice under the same key breaks GCM. So the
    // same text encrypted twice gives different results.
    QByteArray nonce(NONCE_LAENGE, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), NONCE_LAENGE) != 1) {
        setze_fehler(fehler, QStringLiteral("RAND_bytes"));
        return QByteArray();
    }
    EvpZeiger ctx(EVP_CIPHER_CTX_new());
    QByteArray chiffre(klartext.size() + 16, '\0');
    QByteArray tag(TAG_LAENGE, '\0');
    int laenge = 0;
    int rest = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(schluessel.constData());
    const auto* n = reinterpret_cast<const unsigned char*>(nonce.constData());
    // The order is fixed by the EVP interface: cipher, nonce length, then key and nonce, then the
    // magic, then the text. The update with a null output only authenticates the magic; the length
    // it reports is overwritten by the next update. The tag can be fetched only after the final
    // call.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_LAENGE, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, n) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &laenge, reinterpret_cast<const unsigned char*>(magie.constData()),
                          magie.size()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(chiffre.data()), &laenge,
                          reinterpret_cast<const unsigned char*>(klartext.constData()), klartext.size()) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(chiffre.data()) + laenge, &rest) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_LAENGE, tag.data()) == 1;
    if (!ok) {
        setze_fehler(fehler, QStringLiteral("EVP_aes_256_gcm"));
        return QByteArray();
    }
    chiffre.truncate(laenge + rest);
    // GCM does not pad, so 10 bytes of text give 5 + 12 + 10 + 16 = 43 bytes. A success is
    // therefore never empty, and an empty result means failure.
    return magie + nonce + chiffre + tag;
}

// The caller must have checked ist_form first, since the cuts below rely on the minimum length.
// klartext is written only on success.
bool entschluessele(const QByteArray& magie, const QByteArray& schluessel, const QByteArray& geschuetzt,
                    QByteArray& klartext)
{
    const QByteArray nonce = geschuetzt.mid(magie.size(), NONCE_LAENGE);
    // What remains between nonce and tag: for 43 bytes, 43 - 5 - 12 - 16 = 10, starting at offset
    // 17.
    const QByteArray chiffre =
        geschuetzt.mid(magie.size() + NONCE_LAENGE, geschuetzt.size() - magie.size() - NONCE_LAENGE - TAG_LAENGE);
    QByteArray tag = geschuetzt.right(TAG_LAENGE);
    EvpZeiger ctx(EVP_CIPHER_CTX_new());
    QByteArray klar(chiffre.size() + 16, '\0');
    int laenge = 0;
    int rest = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(schluessel.constData());
    const auto* n = reinterpret_cast<const unsigned char*>(nonce.constData());
    // The tag must be set before the final call, which compares it and fails if key, nonce, magic
    // or cipher text differ. Until then the bytes in klar are unverified, so a failure wipes them.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_LAENGE, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k, n) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &laenge, reinterpret_cast<const unsigned char*>(magie.constData()),
                          magie.size()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(klar.data()), &laenge,
                          reinterpret_cast<const unsigned char*>(chiffre.constData()), chiffre.size()) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_LAENGE, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(klar.data()) + laenge, &rest) == 1;
    if (!ok) {
        loesche(klar);
        return false;
    }
    klar.truncate(laenge + rest);
    klartext = klar;
    loesche(klar);
    return true;
}

QByteArray schuetze_mit_datei(const QString& datei, const QByteArray& magie, const QByteArray& klartext,
                              QString* fehler)
{
    QByteArray schluessel;
    if (!lies_schluessel(datei, schluessel, true, fehler)) return QByteArray();
    const QByteArray form = verschluessele(magie, schluessel, klartext, fehler);
    loesche(schluessel);
    return form;
}

bool entschuetze_mit_datei(const QString& datei, const QByteArray& magie, const QByteArray& geschuetzt,
                           QByteArray& klartext, QString* fehler)
{
    // Cleared first, so that a caller who ignores the result does not go on with an old value.
    klartext.clear();
    if (!ist_form(geschuetzt, magie)) return false;
    QByteArray schluessel;
    // Does not create a key, because a new random one could not open an existing value. False may
    // come without a text in fehler: for a wrong form, a missing file or a failed tag check.
    if (!lies_schluessel(datei, schluessel, false, fehler)) return false;
    const bool ok = entschluessele(magie, schluessel, geschuetzt, klartext);
    loesche(schluessel);
    return ok;
}

// Never destroyed: code at program end may still need it.
const QByteArray& speicherschluessel()
{
    // Made once on first use; initialisation of a local static is thread-safe. If RAND_bytes fails
    // the key stays empty for the whole run, and both memory functions then refuse.
    static const QByteArray* schluessel = [] {
        auto* neu = new QByteArray(SCHLUESSEL_LAENGE, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(neu->data()), SCHLUESSEL_LAENGE) != 1) neu->clear();
        return neu;
    }();
    return *schluessel;
}

}  // namespace

QString gib_benutzerschluessel_datei()
{
    if (!schluesseldatei_gesetzt().isEmpty()) return schluesseldatei_gesetzt();
    return gib_benutzer_datenordner().absoluteFilePath(QStringLiteral("bna_benutzer.schluessel"));
}

// An empty path brings back the default file. Values protected under the earlier file's key no
// longer open while another file is set.
void setze_benutzerschluessel_datei(const QString& datei) { schluesseldatei_gesetzt() = datei; }

bool ist_benutzergeschuetzt(const QByteArray& daten) { return ist_form(daten, MAGIE_BENUTZER); }

QByteArray schuetze_fuer_benutzer(const QByteArray& klartext, QString* fehler)
{
    // Must come before the key is read: otherwise a missing file would be filled with a new random
    // key and the old one would no longer be taken over.
    uebernimm_alten_benutzerschluessel(gib_benutzerschluessel_datei());
    return schuetze_mit_datei(gib_benutzerschluessel_datei(), MAGIE_BENUTZER, klartext, fehler);
}

bool entschuetze_fuer_benutzer(const QByteArray& geschuetzt, QByteArray& klartext, QString* fehler)
{
    uebernimm_alten_benutzerschluessel(gib_benutzerschluessel_datei());
    return entschuetze_mit_datei(gib_benutzerschluessel_datei(), MAGIE_BENUTZER, geschuetzt, klartext, fehler);
}

CVariableSteuer<std::string>& gib_sv_installationsschluessel_datei()
{
    static auto* variable = new CVariableSteuer<std::string>(
        "/Allgemein/Schluesseldatei-Installation", "", LOCAL_ONLY,
        "Datei mit dem Schlüssel der Installation (leer: die Datei im Datenordner der Installation)");
    return *variable;
}

QString gib_installationsschluessel_datei()
{
    // Read on each call, so a changed setting takes effect with the next value protected or
    // opened.
    const std::string gesetzt = gib_sv_installationsschluessel_datei().gib_wert();
    if (!gesetzt.empty()) return QString::fromStdString(gesetzt);
    return gib_benutzer_datenordner().absoluteFilePath(QStringLiteral("orvesta_installation.schluessel"));
}

bool ist_installationsgeschuetzt(const QByteArray& daten) { return ist_form(daten, MAGIE_INSTALLATION); }

QByteArray schuetze_fuer_installation(const QByteArray& klartext, QString* fehler)
{
    return schuetze_mit_datei(gib_installationsschluessel_datei(), MAGIE_INSTALLATION, klartext, fehler);
}

bool entschuetze_fuer_installation(const QByteArray& geschuetzt, QByteArray& klartext, QString* fehler)
{
    return entschuetze_mit_datei(gib_installationsschluessel_datei(), MAGIE_INSTALLATION, geschuetzt, klartext,
                                 fehler);
}

QByteArray schuetze_im_speicher(const QByteArray& klartext)
{
    // An empty key has to stop here, because the cipher would read 32 bytes from it.
    if (speicherschluessel().isEmpty()) return QByteArray();
    return verschluessele(MAGIE_SPEICHER, speicherschluessel(), klartext, nullptr);
}

bool entschuetze_im_speicher(const QByteArray& geschuetzt, QByteArray& klartext)
{
    klartext.clear();
    if (speicherschluessel().isEmpty() || !ist_form(geschuetzt, MAGIE_SPEICHER)) return false;
    return entschluessele(MAGIE_SPEICHER, speicherschluessel(), geschuetzt, klartext);
}
