/*
 * Serves the help menu: builds the paths and addresses, opens them, and shows the log-file and
 * key-figure dialogs. Three process-wide slots hold replaceable services: one opens addresses, one
 * runs dialogs, and a map holds a list filler for each mode. With the first two empty, Qt's own
 * desktop service and QDialog::exec() are used. The dialogs built here run through fuehre_aus and
 * the manuals open through oeffne_adresse, so a replacement takes effect for them without further
 * change.
 */
#include "zevav/app/programm_hilfe.h"

#include "evaluations/cawauswahlliste.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/loggerkonfiguration.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QUrlQuery>

#include <map>

namespace {

// The texts are looked up under the main window's translation context; a text entered under
// another context would show untranslated.
QString tr_h(const char* text) { return QCoreApplication::translate("OrvestaQtMainWindow", text); }

// A static inside the function is created at the first call, so a service can be registered at any
// point of the start-up, whatever the order of static initialisation.
FAdressOeffner& adressoeffner()
{
    static FAdressOeffner oeffner;
    return oeffner;
}

FDialogAusfuehrung& dialog_ausfuehrung()
{
    static FDialogAusfuehrung ausfuehrung;
    return ausfuehrung;
}

std::map<unsigned, FKennziffernFueller>& kennziffern_fueller()
{
    static std::map<unsigned, FKennziffernFueller> fueller;
    return fueller;
}

int fuehre_aus(QDialog& dialog) { return dialog_ausfuehrung() ? dialog_ausfuehrung()(dialog) : dialog.exec(); }

}  // namespace

// Any number other than 1 gives the second manual. With root "/opt/x", number 1 and language "en"
// the result is "/opt/x/hilfe_en/pdf/xuev-svs_anleitung.pdf". Whether the file exists is for the
// caller to check.
QString gib_anleitungspfad(const QString& wurzel, int nummer, const QString& sprache)
{
    QString hilfe = QStringLiteral("hilfe");
    if (!sprache.isEmpty() && sprache != QLatin1String("de")) hilfe += QLatin1Char('_') + sprache;
    const QString datei = nummer == 1 ? QStringLiteral("xuev-svs_anleitung.pdf") : QStringLiteral("svs_zevav_anleitung.pdf");
    return wurzel + QLatin1Char('/') + hilfe + QStringLiteral("/pdf/") + datei;
}

// Plain joining with no separator: a base ending in "?v=" becomes "?v=BETA", so the configured
// address has to bring its own ending.
QUrl gib_versionsverlauf_adresse(const QString& basis) { return QUrl(basis + QStringLiteral("BETA")); }

QUrl gib_bugreport_adresse(const QString& basis, const QString& programm, const QString& modul)
{
    QUrl adresse(basis);
    // Starts from the query the configured address already has; setQuery below replaces the whole
    // query, so parameters not taken over here would be lost.
    QUrlQuery abfrage(adresse);
    abfrage.addQueryItem(QStringLiteral("program"), programm);
    abfrage.addQueryItem(QStringLiteral("version"), QStringLiteral("BETA"));
    abfrage.addQueryItem(QStringLiteral("modul"), modul);
    adresse.setQuery(abfrage);
    return adresse;
}

// Setting an empty function brings back the desktop's own service.
void setze_adressoeffner(FAdressOeffner oeffner) { adressoeffner() = std::move(oeffner); }

bool ist_adressoeffner_gesetzt()
{
    return static_cast<bool>(adressoeffner());
}

bool oeffne_adresse(const QUrl& adresse)
{
    const bool ok = adressoeffner() ? adressoeffner()(adresse) : QDesktopServices::openUrl(adresse);
    // A failure is logged here for a replaced service too; telling the user is left to the caller.
    if (!ok) protokolliere_text(("Adresse nicht geöffnet: " + adresse.toString()).toStdString(), 1);
    return ok;
}

void setze_dialog_ausfuehrung(FDialogAusfuehrung ausfuehrung) { dialog_ausfuehrung() = std::move(ausfuehrung); }

bool ist_dialog_ausfuehrung_gesetzt()
{
    return static_cast<bool>(dialog_ausfuehrung());
}

int fuehre_dialog_aus(QDialog& dialog) { return fuehre_aus(dialog); }

void setze_kennziffern_fueller(unsigned modus, FKennziffernFueller fueller)
{
    // A second registration for the same mode replaces the first.
    kennziffern_fueller()[modus] = std::move(fueller);
}

void zeige_anleitung(QWidget* eltern, int nummer)
{
    const QString pfad = gib_anleitungspfad(gib_orvesta_root().absolutePath(), nummer, CSprache::gib_geladene_sprache());
    // Checked before opening so that a missing file and a viewer that fails give two different
    // warnings.
    if (!QFileInfo::exists(pfad)) {
        melde_warnung(eltern, gib_programmname(), CQString(tr_h("Die Datei %1 existiert nicht.").arg(pfad)));
        return;
    }
    if (!oeffne_adresse(QUrl::fromLocalFile(pfad)))
        melde_warnung(eltern, gib_programmname(), CQString(tr_h("Die Datei %1 kann nicht angezeigt werden.").arg(pfad)));
}

void zeige_logdatei_dialog(QWidget* eltern)
{
    CDragFileDialog dialog(eltern, tr_h("%1 - LOG-Datei ziehen (drag&drop)").arg(gib_programmname()));
    dialog.setze_datei(gib_logdatei());
    fuehre_aus(dialog);
}

void zeige_kennziffernverzeichnis(QWidget* eltern, unsigned modus)
{
    const QString name = gib_modulname(modus);
    // Modes without a directory end here with a notice, before the list is built.
    if (modus != 0 && modus != 1 && modus != 5) {
        CQMessageBox::information(eltern, gib_programmname(),
                                  CQString(tr_h("Modus: %1").arg(name) + tr_h("\nFunktion noch nicht realisiert.")));
        return;
    }
    // For looking codes up: rows are marked, not taken; the table can be saved.
    CAwAuswahlliste liste(eltern, CQString(), false, Qt::WindowFlags());
    liste.setze_uebernahme_bei_klick(false);
    liste.sortierung_aus();
    liste.zeige_abbruchknopf();
    liste.zeige_excel_knopf();
    liste.setze_mehrfachauswahl(false);
    liste.resize(600, 310);
    liste.setWindowTitle(tr_h("Kennziffernverzeichnis %1").arg(name));
    // The first column exists already and is only named; the second is added. Both come before the
    // filler runs, so it finds the finished columns.
    liste.setze_spalte(0, CQString(tr_h("Kennziffer")), -1);
    liste.neue_spalte(CQString(tr_h("Beschreibung")));
    // find() instead of [], so that looking up a mode without a filler adds no empty entry. A
    // registered but empty function is skipped as well, as calling it would throw.
    const auto fueller = kennziffern_fueller().find(modus);
    if (fueller != kennziffern_fueller().end() && fueller->second) fueller->second(liste);
    fuehre_aus(liste);
}
