// Check status of the fault entry form: the check LED, the extended status
// box, the check report, the switch-off of additional checks and the check
// date of customer versions 1 and 5.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "zevav/app/auswahl_zusatz_plausi.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "users/anmeldung/cuserman.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/guihilfen.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <map>

namespace {

using erfassung::tr_form;

const unsigned STATUS_AUS_STOERUNG = 99999999;

// On for this fault unless switched off by its switch-off text.
bool ist_pruefung_an(const CStoerung& stoerung, int klasse)
{
    return klasse == 1 || klasse == 2 || klasse == 3 ? stoerung.ist_zusatzplausi_aktiv(klasse) : true;
}

QIcon led_symbol(CLed& led, const QColor& farbe)
{
    led.setze_farbe(farbe);
    return QIcon(led.grab());
}

}  // namespace

void CStoerungserfassungWidgetImpl::zeige_pruefstatus(unsigned& astatus)
{
    if (!fstoerung) return;
    const std::map<int, bool> ergebnisse = fstoerung->gib_pruefstatus_vek();
    exstatusBox->clear();
    fpruefergebnisse.clear();
    {
        CLed led(QColor(Qt::green), gib_hauptwidget(), CQString("dummyLed"));
        const int seite = std::max(fsperreLabel->maximumHeight() - 5, 1);
        led.setMaximumSize(seite, seite);
        led.resize(std::min(seite, 16), std::min(seite, 16));
        led.setze_dunkelfaktor(300);
        int gezaehlt = 0;
        bool fnn_bekannt = false;
        bool fnn_ok = false;
        for (const auto& [klasse, ok] : ergebnisse) {
            if (!ist_in_steuerliste(klasse)) continue;
            if (klasse == 0) {
                fnn_bekannt = true;
                fnn_ok = ok;
                continue;
            }
            fpruefergebnisse.push_back(ok);
            ++gezaehlt;
            if (!ok) exstatusBox->addItem(led_symbol(led, Qt::red), gib_plausiklassen_name(klasse), QVariant(-1));
        }
        if (gezaehlt > 0)
            for (const auto& [klasse, ok] : ergebnisse) {
                if (!ist_in_steuerliste(klasse) || klasse == 0 || klasse == 4 || !ok) continue;
                const QColor farbe = ist_pruefung_an(*fstoerung, klasse) ? QColor(Qt::green) : QColor(Qt::white);
                exstatusBox->insertItem(-1, led_symbol(led, farbe), gib_plausiklassen_name(klasse));
            }
        exstatusBox->setVisible(gezaehlt > 0);
        fplausizusatzpruef->setVisible(gezaehlt > 0 && ist_administrator());

        fpruefLed->show();
        const bool mit_db = mit_datenbank();
        switch (astatus) {
        case 0: fpruefLed->hide(); break;
        case 1:
            fpruefLed->setze_farbe(fstoerung->ist_closed() || !mit_db ? QColor(Qt::green) : QColor(Qt::yellow));
            break;
        case 2: fpruefLed->setze_farbe(Qt::red); break;
        default: {
            const bool ok = fnn_bekannt && fnn_ok;
            fpruefLed->setze_farbe(ok ? QColor(Qt::green) : QColor(Qt::red));
            if (ok && !fstoerung->ist_closed() && mit_db) fpruefLed->setze_farbe(Qt::yellow);
        }
        }
    }
    if (!fstoerung->gib_gg()) fpruefLed->hide();
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 20 && fformularcombo) fformularcombo->setEnabled(true);
    if (kv == 36) {
        const bool zeigen = fstoerung->pruefe_anlass_kategorie();
        fabschaltformularButton->setVisible(zeigen);
        fabschaltformularButton_2->setVisible(zeigen);
    }
    setze_pruefknopf();
}

CQString CStoerungserfassungWidgetImpl::gib_pruefbericht()
{
    if (!fstoerung) return CQString();
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
    return meldungen;
}

void CStoerungserfassungWidgetImpl::slot_pruefbericht()
{
    const CQString bericht = gib_pruefbericht();
    if (bericht.isEmpty()) {
        signalton();
        return;
    }
    QString text = bericht;
    while (text.contains(QStringLiteral("\n\n"))) text.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    auto* dialog = new QDialog(gib_hauptwidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("Bericht"));
    auto* layout = new QVBoxLayout(dialog);
    auto* browser = new QTextBrowser(dialog);
    browser->setHtml(CQHtml::html_seite(CQString(text), CQString(tr_form("Prüfbericht"))));
    layout->addWidget(browser);
    dialog->setWindowTitle(tr_form("Prüfbericht"));
    dialog->show();
}

void CStoerungserfassungWidgetImpl::SlotTogglePlausi()
{
    if (!fstoerung) return;
    zeige_zusatzplausi_auswahl(this, fstoerung);
}

void CStoerungserfassungWidgetImpl::Slotpruefer()
{
    if (fstoerung) fstoerung->setze_userpruefung(CQString(lineEditpruefer->text()));
}

void CStoerungserfassungWidgetImpl::Slotpruefdatum(bool avalid)
{
    (void)avalid;
    if (!fstoerung) return;
    fstoerung->setze_zeitpruefung(fgeprueftDatumEdit->gib_zeit());
    fstoerung->setze_userpruefung(gib_anwender());
    const QSignalBlocker sperre(lineEditpruefer);
    lineEditpruefer->setText(gib_anwender());
}

void CStoerungserfassungWidgetImpl::Slotuebernahmepruefdatum()
{
    if (!fstoerung || fladen) return;
    const unsigned kv = gib_ovmisc_kundenversion();
    // The protection check is written straight into the row: only for users
    // with the protection right, only into a fault they may write.
    if (kv == 5 && (!CUserMan::gib_b_schutz() ||
                    !fstoerung->ist_schreibrechte())) {
        CQMessageBox::information(gib_hauptwidget(), CQString(tr_form("Fehler")),
                                  CQString(tr_form("Keine Schreibberechtigung für Störung %1").arg(fstoerung->gib_o())),
                                  QMessageBox::Ok);
        return;
    }
    QDateTime jetzt = QDateTime::currentDateTime();
    jetzt.setTime(QTime(jetzt.time().hour(), jetzt.time().minute(), jetzt.time().second(), 0));
    const CZeitVDN zeit(jetzt);
    fstoerung->setze_zeitpruefung(zeit);
    fgeprueftDatumEdit->setze_wert(zeit, CZeitVDN(), true);
    if (kv != 5) return;
    fstoerung->setze_userpruefung(gib_anwender());
    {
        const QSignalBlocker sperre(lineEditpruefer);
        lineEditpruefer->setText(gib_anwender());
    }
    const CQString fehler = CImport::SchreibeSchutzPruefung(*fstoerung);
    if (!fehler.isEmpty())
        CQMessageBox::information(gib_hauptwidget(), CQString(tr_form("Fehler")), fehler, QMessageBox::Ok);
}

void CStoerungserfassungWidgetImpl::clearpruefdatum_slot()
{
    if (!fstoerung || fladen) return;
    fgeprueftDatumEdit->clear();
    const CZeitVDN unbestimmt(0, 0, 3001, 0, 0, 0, 0);
    fstoerung->setze_zeitpruefung(unbestimmt);
    fstoerung->setze_userpruefung(CQString());
    fgeprueftDatumEdit->setze_wert(unbestimmt, CZeitVDN(), true);
    const QSignalBlocker sperre(lineEditpruefer);
    lineEditpruefer->clear();
}
