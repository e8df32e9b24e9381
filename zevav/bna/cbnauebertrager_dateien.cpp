// Status, control-number, proxy and network-assignment files of a
// combination.
#include "zevav/bna/cbnauebertrager.h"

#include "zevav/bna/bna_dienste.h"
#include "foundation/db/benutzerschluessel.h"
#include "zevav/bna/bna_statusdateien.h"
#include "zevav/bna/bna_transaktionsdateien.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/model/cggdatensatz.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QThread>

#include <openssl/crypto.h>

namespace {

QString tr_bna(const char* text) { return QCoreApplication::translate("CBNANeuKonvert", text); }

const QString STATUS_ANZAHL = QStringLiteral("anzahlUntGesamtBT");
const QString STATUS_TRANSAKTION = QStringLiteral("transaktionsNummer");
const QString STATUS_DATUM = QStringLiteral("BNADatum");
const QString STATUS_STATUS = QStringLiteral("BNAStatus");
const QString KONTROLLNUMMER = QStringLiteral("kontrollNummer");

bool im_gui_thread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Old forms of the control-number value: upper-case hex of the plain text,
// or the plain text itself.
QString lies_alte_form(const QString& wert)
{
    const std::string text = wert.toStdString();
    if (!wert.isEmpty() && wert.size() % 2 == 0 && CQKrypt::ist_hex_kodiert(text)) {
        const QByteArray bytes = QByteArray::fromHex(wert.toLatin1());
        const QString klar = QString::fromUtf8(bytes);
        bool lesbar = !klar.contains(QChar::ReplacementCharacter);
        for (const QChar c : klar)
            if (!c.isPrint()) lesbar = false;
        if (lesbar && !klar.isEmpty()) return klar;
    }
    return wert;
}

}  // namespace

void CBNAUebertrager::melde_schreibfehler(const QString& datei)
{
    const QString text = tr_bna("Datei %1 kann nicht schreibend geöffnet werden!").arg(datei);
    CQCat::gib_instanz()->error(CQString(text));
    if (im_gui_thread()) {
        if (fmelde_fehler)
            fmelde_fehler(text);
        else
            QMessageBox::critical(feltern, gib_programmname(), text, QMessageBox::Ok);
    }
}

bool CBNAUebertrager::schreibe_statusdatei()
{
    CQString grund;
    const CQString datei = gib_kombinationsdatei(CQString("_status.conf"), &grund);
    QString fehler;
    if (datei.isEmpty() ||
        !schreibe_bna_schluesseldatei(datei,
                                      {{STATUS_ANZAHL, fanzahl_unt_gesamt},
                                       {STATUS_TRANSAKTION, ftransaktionsnummer},
                                       {STATUS_DATUM, fbna_datum},
                                       {STATUS_STATUS, fbna_status}},
                                      false, fehler)) {
        melde_schreibfehler(datei.isEmpty() ? QString(grund) : QString(datei));
        return false;
    }
    return true;
}

void CBNAUebertrager::aktualisiere_status()
{
    if (faktualisiere_status) faktualisiere_status();
}

void CBNAUebertrager::lese_statusdatei()
{
    fanzahl_unt_gesamt.clear();
    ftransaktionsnummer.clear();
    fbna_datum.clear();
    fbna_status.clear();
    const CQString datei = gib_kombinationsdatei(CQString("_status.conf"));
    QList<QPair<QString, QString>> zeilen;
    if (datei.isEmpty() || !lese_bna_schluesseldatei(datei, zeilen)) return;
    for (const auto& zeile : zeilen) {
        if (zeile.first == STATUS_ANZAHL)
            fanzahl_unt_gesamt = CQString(zeile.second);
        else if (zeile.first == STATUS_TRANSAKTION)
            ftransaktionsnummer = CQString(zeile.second);
        else if (zeile.first == STATUS_DATUM)
            fbna_datum = CQString(zeile.second);
        else if (zeile.first == STATUS_STATUS)
            fbna_status = CQString(zeile.second);
    }
}

bool CBNAUebertrager::schreibe_proxydatei()
{
    const CQString ordner = gib_bna_ausgabeordner();
    const CQString datei = gib_bna_pfad(ordner, CQString("proxy.conf"));
    const unsigned port = gib_sv_proxy_port().gib_wert();
    // The tool reads the password with the installation's key
    // (lies_geheimnis); an older or plain setting is stored in the new form
    // once and never handed on as it is.
    CQString pass;
    const CQString gespeichert(gib_sv_proxy_pass().gib_wert());
    if (!gespeichert.isEmpty()) {
        CQString klar;
        bool alt = false;
        if (lies_geheimnis(gespeichert, klar, &alt, true) && !alt) {
            pass = gespeichert;
        } else {
            pass = speichere_geheimnis(klar);
            if (pass.isEmpty()) {
                melde_schreibfehler(datei);
                return false;
            }
            gib_sv_proxy_pass().setze_wert(pass.toStdString());
        }
    }
    QString fehler;
    if (ordner.isEmpty() ||
        !schreibe_bna_schluesseldatei(datei,
                                      {{QStringLiteral("proxy.host"), QString::fromStdString(gib_sv_proxy_host().gib_wert())},
                                       {QStringLiteral("proxy.port"), QString::number(port == 99999999u ? 0u : port)},
                                       {QStringLiteral("proxy.user"), QString::fromStdString(gib_sv_proxy_user().gib_wert())},
                                       {QStringLiteral("proxy.pass"), pass}},
                                      true, fehler)) {
        melde_schreibfehler(datei);
        return false;
    }
    return true;
}

void CBNAUebertrager::schreibe_kontrollnummer(const CQString& betriebsnummer, const CQString& kontrollnummer)
{
    const CQString ordner = gib_bna_ausgabeordner();
    const QString name = QStringLiteral("BN_") + betriebsnummer + QStringLiteral(".conf");
    if (!ist_bna_namensteil(betriebsnummer) || ordner.isEmpty()) {
        melde_schreibfehler(name);
        return;
    }
    const CQString datei = gib_bna_pfad(ordner, CQString(name));
    QByteArray klar = kontrollnummer.toUtf8();
    QString fehler;
    const QByteArray geschuetzt = schuetze_fuer_benutzer(klar, &fehler);
    OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
    if (geschuetzt.isEmpty()) {
        // Never stored in a readable form.
        CQCat::gib_instanz()->error(CQString(tr_bna("Die Kontrollnummer kann nicht verschlüsselt werden: %1").arg(fehler)));
        melde_schreibfehler(datei);
        return;
    }
    if (!schreibe_bna_schluesseldatei(datei, {{KONTROLLNUMMER, QString::fromLatin1(geschuetzt.toHex().toUpper())}}, true,
                                      fehler))
        melde_schreibfehler(datei);
}

void CBNAUebertrager::lese_kontrollnummer()
{
    fkontrollnummer.clear();
    if (fsetze_kontrollfeld) fsetze_kontrollfeld(QString());
    const CQString ordner = gib_bna_ausgabeordner();
    const QString name = QStringLiteral("BN_") + fbetriebsnummer + QStringLiteral(".conf");
    if (!ist_bna_namensteil(fbetriebsnummer) || ordner.isEmpty()) return;
    const CQString datei = gib_bna_pfad(ordner, CQString(name));
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("lese_betrieb:%1").arg(datei)));
    QList<QPair<QString, QString>> zeilen;
    if (!lese_bna_schluesseldatei(datei, zeilen)) return;
    QString nummer;
    bool gefunden = false;
    bool alte_form = false;
    for (const auto& zeile : zeilen) {
        if (zeile.first != KONTROLLNUMMER) continue;
        gefunden = true;
        const QByteArray bytes = QByteArray::fromHex(zeile.second.toLatin1());
        QByteArray klar;
        if (ist_benutzergeschuetzt(bytes) && entschuetze_fuer_benutzer(bytes, klar)) {
            nummer = QString::fromUtf8(klar);
            OPENSSL_cleanse(klar.data(), static_cast<size_t>(klar.size()));
            alte_form = false;
        } else if (ist_benutzergeschuetzt(bytes)) {
            // Another user's or a lost key: nothing to show.
            nummer.clear();
            alte_form = false;
        } else {
            nummer = lies_alte_form(zeile.second);
            alte_form = true;
        }
    }
    if (!gefunden) return;
    fkontrollnummer = CQString(nummer);
    if (fsetze_kontrollfeld) fsetze_kontrollfeld(nummer);
    // A plain or hex-coded number is stored encrypted at once.
    if (alte_form && !nummer.isEmpty()) schreibe_kontrollnummer(fbetriebsnummer, fkontrollnummer);
}

void CBNAUebertrager::BNAkontrol_slot()
{
    if (ffuellen) return;
    if (fkontrollnummer.isEmpty()) return;
    schreibe_kontrollnummer(fbetriebsnummer, fkontrollnummer);
}

void CBNAUebertrager::schreibe_netzdatei()
{
    CQString grund;
    const CQString datei = gib_kombinationsdatei(
        CQString(fnetzkonfiguration_geladen ? QStringLiteral("_netze.conf") : QStringLiteral("_netze.zelconf")), &grund);
    if (datei.isEmpty()) {
        melde_schreibfehler(grund);
        return;
    }
    if (fbna_netz != nullptr && !fbna_netz->fnetze.empty()) {
        QList<QPair<QString, QString>> zeilen;
        for (const auto& netz : fbna_netz->fnetze) {
            if (!netz) continue;
            const CSchluessel& s = netz->gib_schluessel_wert();
            zeilen.append({s.evunummer, s.netz_nr + QLatin1Char(';') + QString::number(static_cast<int>(s.spgruppe))});
        }
        QString fehler;
        if (!schreibe_bna_schluesseldatei(datei, zeilen, false, fehler)) {
            melde_schreibfehler(datei);
            return;
        }
    } else {
        entferne_einfache_datei(datei);
    }
    aktualisiere_status();
}
