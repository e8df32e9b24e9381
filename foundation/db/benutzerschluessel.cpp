#include "foundation/db/benutzerschluessel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int SCHLUESSEL_LAENGE = 32;
constexpr int NONCE_LAENGE = 12;
constexpr int TAG_LAENGE = 16;
const QByteArray MAGIE = QByteArrayLiteral("ORVG1");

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

// The user's key; made (random, file mode 0600) when there is none and
// machen is set.
bool lies_schluessel(QByteArray& schluessel, bool machen, QString* fehler)
{
    const QString datei = gib_benutzerschluessel_datei();
    QFile f(datei);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            setze_fehler(fehler, f.errorString());
            return false;
        }
        schluessel = f.readAll();
        if (schluessel.size() != SCHLUESSEL_LAENGE) {
            setze_fehler(fehler, QStringLiteral("Schlüsseldatei %1 ist ungültig.").arg(datei));
            return false;
        }
        return true;
    }
    if (!machen) return false;
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QByteArray neu(SCHLUESSEL_LAENGE, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(neu.data()), SCHLUESSEL_LAENGE) != 1) {
        setze_fehler(fehler, QStringLiteral("RAND_bytes"));
        return false;
    }
    // Mode 0600 before the key is written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(neu) != neu.size() ||
        !f.flush()) {
        setze_fehler(fehler, f.errorString());
        f.close();
        f.remove();
        OPENSSL_cleanse(neu.data(), static_cast<size_t>(neu.size()));
        return false;
    }
    f.close();
    schluessel = neu;
    OPENSSL_cleanse(neu.data(), static_cast<size_t>(neu.size()));
    return true;
}

void loesche(QByteArray& daten)
{
    if (!daten.isEmpty()) OPENSSL_cleanse(daten.data(), static_cast<size_t>(daten.size()));
}

}  // namespace

QString gib_benutzerschluessel_datei()
{
    if (!schluesseldatei_gesetzt().isEmpty()) return schluesseldatei_gesetzt();
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (ordner.isEmpty()) ordner = QDir::homePath() + QStringLiteral("/.orvesta");
    return ordner + QStringLiteral("/bna_benutzer.schluessel");
}

void setze_benutzerschluessel_datei(const QString& datei) { schluesseldatei_gesetzt() = datei; }

bool ist_benutzergeschuetzt(const QByteArray& daten)
{
    return daten.size() >= MAGIE.size() + NONCE_LAENGE + TAG_LAENGE && daten.startsWith(MAGIE);
}

QByteArray schuetze_fuer_benutzer(const QByteArray& klartext, QString* fehler)
{
    QByteArray schluessel;
    if (!lies_schluessel(schluessel, true, fehler)) return QByteArray();
    QByteArray nonce(NONCE_LAENGE, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), NONCE_LAENGE) != 1) {
        loesche(schluessel);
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
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_LAENGE, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, n) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &laenge, reinterpret_cast<const unsigned char*>(MAGIE.constData()),
                          MAGIE.size()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(chiffre.data()), &laenge,
                          reinterpret_cast<const unsigned char*>(klartext.constData()), klartext.size()) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(chiffre.data()) + laenge, &rest) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_LAENGE, tag.data()) == 1;
    loesche(schluessel);
    if (!ok) {
        setze_fehler(fehler, QStringLiteral("EVP_aes_256_gcm"));
        return QByteArray();
    }
    chiffre.truncate(laenge + rest);
    return MAGIE + nonce + chiffre + tag;
}

bool entschuetze_fuer_benutzer(const QByteArray& geschuetzt, QByteArray& klartext)
{
    klartext.clear();
    if (!ist_benutzergeschuetzt(geschuetzt)) return false;
    QByteArray schluessel;
    if (!lies_schluessel(schluessel, false, nullptr)) return false;
    const QByteArray nonce = geschuetzt.mid(MAGIE.size(), NONCE_LAENGE);
    const QByteArray chiffre =
        geschuetzt.mid(MAGIE.size() + NONCE_LAENGE, geschuetzt.size() - MAGIE.size() - NONCE_LAENGE - TAG_LAENGE);
    QByteArray tag = geschuetzt.right(TAG_LAENGE);
    EvpZeiger ctx(EVP_CIPHER_CTX_new());
    QByteArray klar(chiffre.size() + 16, '\0');
    int laenge = 0;
    int rest = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(schluessel.constData());
    const auto* n = reinterpret_cast<const unsigned char*>(nonce.constData());
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_LAENGE, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k, n) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &laenge, reinterpret_cast<const unsigned char*>(MAGIE.constData()),
                          MAGIE.size()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(klar.data()), &laenge,
                          reinterpret_cast<const unsigned char*>(chiffre.constData()), chiffre.size()) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_LAENGE, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(klar.data()) + laenge, &rest) == 1;
    loesche(schluessel);
    if (!ok) {
        loesche(klar);
        return false;
    }
    klar.truncate(laenge + rest);
    klartext = klar;
    loesche(klar);
    return true;
}
