/*
 * Shows the current user's record locks and the global lock on the page and removes them on
 * request. The displays count anew at each call; the removals ask first and return whether the
 * page has to be refreshed, which the slots then do. Damage locks come through registered
 * functions that may be absent, the other locks directly from the electricity database. A global
 * lock may be removed by its holder, or by an administrator in service mode.
 */
#include "zevav/app/dbseite_sperren.h"

#include "zevav/app/cdbstromsetting.h"

#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datensatzsperren.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <array>

namespace dbseite {

// Inactive leaves the label texts as they are, a missing connection clears them, and a connection
// fills them. The button is set in all three cases.
void zeige_lockanzahl(const SSperrAnzeige& a, bool aktiv)
{
    const std::array<QLabel*, 5> strom{a.netze, a.stoerungen, a.struktur, a.regionen, a.standorte};
    const auto setze = [](QLabel* label, const QString& text) {
        if (label) label->setText(text);
    };
    bool gesperrt = false;
    if (aktiv) {
        if (!pruefe_zevav_verbindung(false)) {
            for (QLabel* l : strom) setze(l, QString());
            setze(a.schaeden, QString());
        } else {
            for (QLabel* l : strom) setze(l, QStringLiteral("..."));
            setze(a.schaeden, QStringLiteral("..."));
            // The counts are passed in the order of strom, so anzahl[i] belongs to strom[i]; a
            // change to one order needs the same change in the other.
            std::array<int, 5> anzahl{};
            CountLocks(true, anzahl[0], anzahl[1], anzahl[2], anzahl[3], anzahl[4]);
            // One positive count is enough: {0, 2, 0, 0, 0} enables the button and shows the five
            // numbers as they are. With no positive count, all five labels show "0".
            for (int n : anzahl) gesperrt = gesperrt || n > 0;
            for (size_t i = 0; i < strom.size(); ++i)
                setze(strom[i], gesperrt ? QString::number(anzahl[i]) : QStringLiteral("0"));
            const zevav_sperren::SSchadenSperren& schaden = zevav_sperren::gib_schadensperren();
            int schaeden = 0;
            if (!schaden.zaehle_eigene) {
                // No damage recording: nothing known about its locks.
                setze(a.schaeden, QStringLiteral("-"));
            } else if (schaden.zaehle_eigene(schaeden) && schaeden > 0) {
                setze(a.schaeden, QString::number(schaeden));
                // Damage locks alone also enable the button, since entferne_eigene_sperren removes
                // them too.
                gesperrt = true;
            } else {
                setze(a.schaeden, QStringLiteral("0"));
            }
        }
    }
    if (a.entsperren) a.entsperren->setEnabled(gesperrt);
}

void zeige_globalen_lock(QLabel* warnung, QPushButton* knopf, bool aktiv)
{
    // The order of the tests below matters: inactive asks the database nothing, and the null test
    // must come before the lock text is read through db.
    CIDataBase* db = gib_zevav_datenbank();
    // Without a connection the lock text names the missing connection.
    const bool gesperrt = aktiv && db && pruefe_zevav_verbindung(false) && !db->gib_global_lock().isEmpty();
    if (warnung) warnung->setVisible(gesperrt);
    if (knopf) knopf->setEnabled(gesperrt);
}

bool haelt_globalen_lock(const CQString& halter, const CQString& anwender)
{
    const QString name = anwender.trimmed();
    // Without this an empty user name would match an empty entry, such as the middle one in
    // "a,,b", and count as a holder.
    if (name.isEmpty()) return false;
    // Whole entries are compared: for "user1, USER2" the user "user2" is a holder, "user" is not.
    for (const QString& eintrag : halter.split(QLatin1Char(',')))
        if (eintrag.trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool entferne_eigene_sperren(QWidget* seite)
{
    QString text = ist_oesterreich_variante()
                       ? tr("Lockeinträge bei Netzen/Störungen und ggf. Schäden löschen?")
                       : tr("Lockeinträge bei Netzen/Strukturdaten/Störungen und ggf. Schäden löschen?");
    text += QLatin1Char('\n');
    text += tr("ACHTUNG: Das kann zu Datenverlusten führen, wenn noch Datensichten geöffnet sind !");
    if (!frage_ja(seite, text, true)) return false;

    bool ok = DeleteLocks(true, ZEVAV_SPERRE_ALLE, CQString());
    const zevav_sperren::SSchadenSperren& schaden = zevav_sperren::gib_schadensperren();
    // The call stands before "&& ok" so that the damage locks are removed even when the first
    // removal failed; the other way round it would be skipped.
    if (schaden.entferne_eigene) ok = schaden.entferne_eigene() && ok;
    CQCat* log = CQCat::gib_instanz();
    if (!ok) {
        const QString fehler = tr("Fehler beim Löschen der Lockeinträge !!");
        log->error(CQString(fehler));
        melde(seite, QMessageBox::Critical, fehler);
        // True after a failure as well: some locks may be gone already, so the displays must be
        // refreshed.
        return true;
    }
    QString meldung = tr("Tabellen Locks gelöscht");
    log->warn(CQString(meldung));
    // A missing damage module is no failure, but log and message say that its locks were not
    // touched.
    if (!schaden.entferne_eigene) {
        const QString ohne = tr("Schadenserfassung nicht verfügbar: keine Schadens-Locks gelöscht");
        log->warn(CQString(ohne));
        meldung += QLatin1Char('\n') + ohne;
    }
    melde(seite, QMessageBox::Information, meldung);
    return true;
}

bool entferne_globalen_lock(QWidget* seite)
{
    CIDataBase* db = gib_zevav_datenbank();
    if (!db) return false;
    QPointer<CCMessageBox> box = new CCMessageBox(seite, gib_programmname());
    // Everybody's locks only for an administrator as the user table or the
    // server has him; the service mode alone is not enough.
    const bool admin = ist_service_modus() && ist_administrator();
    // Anyone who is not such an administrator must be named among the holders. The result decides
    // the text and buttons of the box, and below whether its answer counts.
    const bool erlaubt = admin || haelt_globalen_lock(db->gib_global_lock(), gib_anwender());

    const QStringList zeilen{QStringLiteral("<html>"),
                             tr("-- globale Datenbank Locks --") + QStringLiteral("<BR>"),
                             db->gib_tab_aktive_sitzungen(true), QStringLiteral("<BR>"),
                             QStringLiteral("<BR>"), QStringLiteral("</html>")};
    box->setze_text(CQString(zeilen.join(QLatin1Char('\n'))));
    box->setze_dateityp(CQString(tr("HTML-Datei (*.html)")), CQString("html"));
    if (erlaubt) {
        box->setze_icon(4);
        box->neue_titelzeile(CQString(
            tr("Globalen Tabellenlock löschen?") + QLatin1Char('\n') +
            tr("ACHTUNG: Das kann zu Datenverlusten führen, wenn noch ein Datenimport aktiv ist !")));
        box->setze_knoepfe(CQString(tr("Ja")), CQString(tr("Nein")), CQString(), 2, 2);
    } else {
        box->setze_icon(1);
        box->neue_titelzeile(CQString(
            tr("Globale Tabellenlocks anderer Anwender können nur gelöscht werden, wenn:") + QLatin1Char('\n') +
            tr("1. Der Anwender besitzt Orvesta admin Rechte") + QLatin1Char('\n') +
            tr("2. Orvesta wurde im 'Service Mode' gestartet")));
        box->setze_knoepfe(CQString(tr("Weiter")), CQString(), CQString(), 1, 1);
    }
    box->bewege_cursor(QTextCursor::End, false);
    // The box may be destroyed with its parent during exec(), so the pointer is tested again
    // before use.
    const int antwort = box->exec();
    if (box) box->deleteLater();
    qDebug().noquote() << QStringLiteral("msbBox recto = %1").arg(antwort);
    // The explanation box has a first button too, so the answer alone is not enough; erlaubt must
    // hold as well.
    if (!erlaubt || antwort != 1) return false;
    CQCat::gib_instanz()->warn(CQString(tr("Löschen des globalen Tabellenlocks")));
    // The last two arguments are opposites: true, false for the user's own lock and false, true
    // for an administrator.
    db->global_lock(false, !admin, admin);
    return true;
}

}  // namespace dbseite

// ---- the page's lock displays and slots ----

void CDbStromsetting::zeige_lockanzahl(bool aktiv)
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    // The members are filled by position. Six of them are labels of the same type, so a swapped
    // pair would compile and show counts in the wrong place.
    dbseite::zeige_lockanzahl({ui.anz_lock_netz, ui.anz_lock_stoe, ui.anz_lock_struktur, ui.anz_lock_region,
                               ui.anz_lock_standort, ui.anz_lock_schaeden, ui.push_unlock},
                              aktiv);
}

void CDbStromsetting::zeige_globalen_lock(bool aktiv)
{
    dbseite::zeige_globalen_lock(ui_stromdatabase.anz_glob_lock, ui_stromdatabase.push_globallock, aktiv);
}

void CDbStromsetting::SlotUnlock()
{
    if (dbseite::entferne_eigene_sperren(this)) aktualisiere_status(true);
}

void CDbStromsetting::SlotGlobalUnlock()
{
    if (dbseite::entferne_globalen_lock(this)) aktualisiere_status(true);
}
