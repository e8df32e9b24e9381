// The administration's view of the temporary and filter tables, with the
// offer to empty them.
#include "zevav/db/temptabellen.h"

#include "zevav/db/cidatabase.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/ccmessagebox.h"

#include <QCoreApplication>

namespace {

// Looks the text up in the context "QObject", the one under which the translations must be
// entered.
QString tr_tmp(const char* text) { return QCoreApplication::translate("QObject", text); }

// Gives -1 without a connection, so this case reads like a missing table.
int zaehle(const CQString& tabelle)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    return db ? db->gib_anzahl_records(tabelle, true, CQString()) : -1;
}

// The name goes into the HTML as it stands, so it must not hold markup characters.
QString zeile(const QString& name, int anzahl)
{
    return QStringLiteral("<tr bgcolor=\"#ffffff\"><td><b>") + name + QStringLiteral("</b></td><td><b>") +
           QString::number(anzahl) + QStringLiteral("</b></td></tr>\n");
}

}  // namespace

bool CDataBase::zeige_temp_tabellen()
{
    auto* box = new CCMessageBox(gib_hauptwidget(), CQString(tr_tmp("Temporäre Tabellen")));
    QString html = QStringLiteral("<html>-- aktive Sitzungen --<BR>");
    if (CIDataBase* db = gib_zevav_datenbank()) html += db->gib_tab_aktive_sitzungen(false) + QLatin1Char('\n');
    html += QStringLiteral("<BR><BR>");

    // A temporary table that the flags show as not in use appears as 0 without being queried.
    const bool tmp_zaehlen = fdb_art == 2 ? (ftmp_angelegt && ffilter_tmp) : fmit_tmp;
    const int tmp = tmp_zaehlen ? zaehle(ftmp_name) : 0;
    const int netz = zaehle(CIDataBase::gib_tabellenname(edbt_tmp_netz));
    const int stoe = zaehle(CIDataBase::gib_tabellenname(edbt_tmp_stoe));
    html += QStringLiteral("<table cellpadding=\"4\" cellspacing=\"2\" border=\"1\">");
    html += zeile(tr_tmp("Records in temp. Tabelle"), tmp);
    html += zeile(tr_tmp("Records im Netzfilter"), netz);
    html += zeile(QString::fromUtf8("Records im Störungsfilter"), stoe);
    html += QStringLiteral("</table></html>");
    box->setze_text(CQString(html));
    box->setze_dateityp(CQString(tr_tmp("HTML-Datei (*.html)")), CQString("html"));

    // A missing table counts negative and goes into the sum unchanged.
    const bool voll = tmp + netz + stoe >= 1;
    // With 0 temporary, 3 network and -1 fault rows the sum is 2 and emptying is offered; below 1
    // the box only informs.
    if (voll) {
        box->setze_icon(4);
        box->schreibe_titelzeile(CQString(tr_tmp("Temporäre Tabellen leeren ?")));
        box->setze_knoepfe(CQString(tr_tmp("Ja")), CQString(tr_tmp("Nein")), CQString(), 1, 2);
    } else {
        box->setze_icon(1);
        box->schreibe_titelzeile(CQString(tr_tmp("Temporäre Tabellen sind leer !")));
    }
    box->bewege_cursor(QTextCursor::End, false);
    const int knopf = box->exec();
    // The box returns a button number without the offer too, so voll is tested again.
    if (voll && knopf == 1) {
        CQCat::gib_instanz()->warn(tr_tmp("Lösche Hilfstabellen"));
        // The true takes in the rows of the other sessions, whose filters are then gone; the list
        // of active sessions in the box shows who is affected.
        raeume_filtertabellen_auf(true);
    }
    return true;
}
