/*
 * Moves a program's settings variables to and from a QSettings store per organisation and program,
 * and adds a surface-format check for start-up and the updater path. Import and export walk the
 * same variable list and exchange each value as text under the variable's own key; entries without
 * a variable or key are skipped. Import takes whatever keys the store holds, while export first
 * asks prefix rules that depend on the program's name. A null misc is allowed and leads to the
 * global list, configuration and CAmisc instance.
 */
#include "foundation/shell/registryeinstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSurfaceFormat>
#include <QSysInfo>
#include <QtDebug>

#include <memory>

namespace {

// Default handed to value() to tell a missing key from a stored empty text: the empty text is
// imported, this marker is not.
const char* const NIX = "-#nix#-";

QString tr_am(const char* text)
{
    return QCoreApplication::translate("CAmisc", text);
}

// Falls back to the global list both for a null misc and for one without a list of its own, so
// callers can iterate without a check.
CSteuervariablenListe& variablen(CAmisc* misc)
{
    CSteuervariablenListe* liste = misc ? misc->gib_variablenliste() : nullptr;
    return liste ? *liste : CVariableBasis::gib_steuervariablen();
}

CQString programmname(CAmisc* misc)
{
    return misc ? misc->gib_programmname() : CAmisc::gib_instanz()->gib_programmname();
}

bool beginnt(const QString& schluessel, const char* praefix)
{
    return schluessel.startsWith(QLatin1String(praefix), Qt::CaseSensitive);
}

// Prefix rules of the export; true: write the key.
bool wird_exportiert(const QString& schluessel, bool orvesta, bool rarezizu, bool verwaltung)
{
    // An Orvesta program is decided here alone, so the lists below do not apply to it:
    // "/Database/x" is written for it but for no other program.
    if (orvesta)
        return !(beginnt(schluessel, "/Orvesta-Versionsverwaltung") ||
                 beginnt(schluessel, "/RarEzizU/") || beginnt(schluessel, "/Privat/RarEzizU"));
    // These are plain text prefixes: without a closing slash, "/Orvesta" also covers
    // "/Orvesta-Versionsverwaltung" and "/OrvestaX/y".
    static const char* const nie[] = {"/AssetSimulation", "/HUVANTO/", "/BV-DB/", "/Database",
                                      "/DVGW/", "/zel_pruef/", "/Orvesta", "/VDN-Statistik/"};
    for (const char* p : nie)
        if (beginnt(schluessel, p)) return false;
    if (beginnt(schluessel, "/RarEzizU")) return rarezizu;
    static const char* const ja[] = {"/Privat/Dirs", "/Privat/Geometrie", "/Privat/Print",
                                     "/Privat/surfPane"};
    // The order matters from here on: the exceptions under "/Privat/" must be tested before the
    // general "/Privat/" refusal. "/Privat/Dirs/x" is written, "/Privat/Sonst/x" is not.
    for (const char* p : ja)
        if (beginnt(schluessel, p)) return true;
    if (beginnt(schluessel, "/Privat/RarEzizU")) return rarezizu;
    if (beginnt(schluessel, "/Privat/Versionsverwaltung")) return verwaltung;
    if (beginnt(schluessel, "/Privat/")) return false;
    // Whatever no rule has named is written, so a new key outside "/Privat/" is exported unless
    // its prefix is added above.
    return true;
}

}  // namespace

bool lese_registry_einstellungen(CAmisc* misc)
{
    try {
        QStringList organisationen{QStringLiteral("Zel GmbH")};
        QSettings* konf = misc ? misc->gib_konfiguration() : gib_konfiguration();
        // The second organisation is appended, so it is tried after the first.
        if (konf && konf->value(QStringLiteral("Orvesta/leseZeleVreg"), false).toBool())
            organisationen << QStringLiteral("Zel eV");
        const QString anwendung = programmname(misc);
        for (const QString& organisation : organisationen) {
            // The opened store is owned here and closed at the end of each round.
            std::unique_ptr<QSettings> registry(oeffne_registry(false, organisation, anwendung));
            bool gefunden = false;
            for (const auto& eintrag : variablen(misc)) {
                CVariableBasis* variable = eintrag.second;
                if (!variable) continue;
                const QString schluessel = QString::fromStdString(variable->gib_schluessel());
                if (schluessel.isEmpty()) continue;
                const QString text =
                    registry->value(schluessel, QString::fromLatin1(NIX)).toString();
                // A key absent from the store leaves the variable at its present value.
                if (text == QLatin1String(NIX)) continue;
                variable->setze_wert_str(text.toStdString(), false);
                gefunden = true;
            }
            // Organisations are not merged: a single key found under the first one is enough to
            // leave the second unread.
            if (gefunden) break;
        }
        protokolliere_meldung(E_INFO, funktion_klasse(), CQString("lese_registry_einstellungen"),
                              CQString(tr_am("Einstellungen aus Registry eingelesen")));
        // True means that no error occurred, even if the stores held no matching key.
        return true;
    } catch (CFehlerBasis& fehler) {
        // Variables set before the error keep their imported values; there is no roll-back.
        protokolliere_meldung(E_FATALER_FEHLER, funktion_klasse(),
                              CQString("lese_registry_einstellungen"),
                              CQString(tr_am("Fehler beim Lesen der Einstellungen aus Registry")));
        fehler.melde(false);
        return false;
    }
}

bool schreibe_registry_einstellungen(CAmisc* misc)
{
    const CQString name = programmname(misc);
    // The name is searched for each part separately, so several flags can be true at once;
    // wird_exportiert then lets orvesta decide first.
    const bool orvesta = name.contains(QLatin1String("Orvesta"), Qt::CaseInsensitive);
    const bool rarezizu = name.contains(QLatin1String("RarEzizU"), Qt::CaseInsensitive);
    const bool verwaltung = name.contains(QLatin1String("Verwaltung"), Qt::CaseInsensitive);
    std::unique_ptr<QSettings> registry(oeffne_registry(false, QStringLiteral("Zel GmbH"), name));
    for (const auto& eintrag : variablen(misc)) {
        CVariableBasis* variable = eintrag.second;
        if (!variable) continue;
        const QString schluessel = QString::fromStdString(variable->gib_schluessel());
        if (schluessel.isEmpty() || !wird_exportiert(schluessel, orvesta, rarezizu, verwaltung))
            continue;
        std::string text;
        // A variable at its default is written as well, which overwrites an older differing value
        // left in the store.
        if (variable->ungleich_defaultwert()) variable->gib_wert_str(text);
        else variable->gib_defaultwert_str(text);
        registry->setValue(schluessel, QString::fromStdString(text));
    }
    registry->sync();
    return true;
}

void pruefe_windows_version(bool override_, bool force)
{
    const QString version = QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();
    protokolliere_meldung(E_INFO, funktion_klasse(), CQString("pruefe_windows_version"),
                          CQString(QStringLiteral("Windows: %1").arg(QSysInfo::prettyProductName())));
    QString grund;
    if (version.contains(QLatin1String("server2008"), Qt::CaseInsensitive))
        grund = QStringLiteral("Windows Server 2008");
    // Only a yes/no setting counts; the not-found text is no "true".
    const QVariant korrektur = gib_einstellung(CQString("/Allgemein/korrigiere_alfabuffersize"));
    if (grund.isEmpty() && korrektur.type() == QVariant::Bool && korrektur.toBool())
        grund = QStringLiteral("Steuerdaten korrigiere_alfabuffersize");
    // override_ discards the reason found above: with force the buffer is set in any case, without
    // force not at all. force alone has no effect.
    if (override_) {
        grund.clear();
        if (force) grund = QStringLiteral("set forced");
    }
    if (grund.isEmpty()) return;
    protokolliere_meldung(E_INFO, funktion_klasse(), CQString("pruefe_windows_version"),
                          CQString(QStringLiteral("%1: setze alphaBufferSize").arg(grund)));
    // Starts from the current default so that its other fields are kept. Qt applies the default
    // format to surfaces and contexts created afterwards, so this belongs before the first window.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setAlphaBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

CQString gib_updater_pfad(bool native)
{
    QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/Updater.exe");
    if (native) {
        pfad.replace(QLatin1Char('/'), QLatin1Char('\\'));
        // Quotes are added only for a path with a blank: C:/Meine Daten/Updater.exe becomes
        // "C:\Meine Daten\Updater.exe" with the quotes as part of the text.
        if (pfad.indexOf(QLatin1Char(' '), 1) > 0)
            pfad = QLatin1Char('"') + pfad + QLatin1Char('"');
    }
    qDebug() << pfad;
    return CQString(pfad);
}

CQString gib_bna_sender_pfad()
{
    return CQString();
}
