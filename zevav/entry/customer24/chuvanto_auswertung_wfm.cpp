/*
 * Builds a filterable list of the ORVESTA_AUFTRAG rows and shows it in an MDI frame. The
 * constructor creates the form first, then the frame, the table inside the form's placeholder and
 * the status choices, because each later step uses widgets of an earlier one. zeige_fenster then
 * shows frame and window together. Each press of the filter button turns the three box texts into
 * one SELECT and refills the table. The column list of CHUVANTO_FUNKTIONEN sets the order of
 * headings, SELECT and cells alike, so the three stay in step. Window and frame can each go first,
 * and fmdi_fenster is null once the frame is gone.
 */
#include "zevav/entry/customer24/chuvanto_auswertung_wfm.h"

#include "zevav/entry/customer24/chuvanto_funktionen.h"
#include "zevav/entry/customer24/kunde24_sql.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"

#include "evaluations/cwauswahltabelle.h"
#include "foundation/core/fangen.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSpacerItem>
#include <QSqlQuery>
#include <QVector>

#include <set>

// Lays the form out in three grid columns: the filter group and the placeholder span all three,
// while the bottom row holds a button, a stretching spacer and a button. Visible texts are left to
// retranslateUi.
void ui_huvanto_auswertung_wfm::setupUi(QWidget* fenster)
{
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("ui_huvanto_auswertung_wfm"));
    fenster->resize(783, 253);
    fenster->setMinimumSize(0, 0);
    fenster->setMaximumSize(32767, 32767);
    gridLayout_3 = new QGridLayout(fenster);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);

    groupBox2 = new QGroupBox(fenster);
    groupBox2->setObjectName(QStringLiteral("groupBox2"));
    groupBox2->setMinimumSize(0, 0);
    gridLayout = new QGridLayout(groupBox2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // The labels take groupBox2 as parent at the time of the call, so the group box has to exist
    // before the first use.
    const auto beschriftung = [this](const char* name, bool rahmenlos) {
        auto* l = new QLabel(groupBox2);
        l->setObjectName(QLatin1String(name));
        if (rahmenlos) {
            l->setFrameShape(QFrame::NoFrame);
            l->setFrameShadow(QFrame::Plain);
        }
        l->setWordWrap(false);
        return l;
    };
    LAuftragsststus = beschriftung("LAuftragsststus", true);
    gridLayout->addWidget(LAuftragsststus, 0, 0);
    cauftragBox = new CComboBox(false, groupBox2, CQString("cauftragBox"));
    QSizePolicy politik(QSizePolicy::Minimum, QSizePolicy::Fixed);
    politik.setHorizontalStretch(1);
    politik.setVerticalStretch(0);
    cauftragBox->setSizePolicy(politik);
    cauftragBox->setMinimumWidth(150);
    cauftragBox->setMaximumSize(250, 32767);
    gridLayout->addWidget(cauftragBox, 0, 1);
    LBusstatus = beschriftung("LBusstatus", true);
    gridLayout->addWidget(LBusstatus, 0, 2);
    cbusBox = new CComboBox(false, groupBox2, CQString("cbusBox"));
    cbusBox->setMinimumWidth(250);
    gridLayout->addWidget(cbusBox, 0, 3);
    LVerarbeitungsstatus = beschriftung("LVerarbeitungsstatus", false);
    gridLayout->addWidget(LVerarbeitungsstatus, 1, 0);
    cverarbeitungBox = new CComboBox(false, groupBox2, CQString("cverarbeitungBox"));
    gridLayout->addWidget(cverarbeitungBox, 1, 1);
    gridLayout_3->addWidget(groupBox2, 0, 0, 1, 3);

    // This frame stays empty here; erzeuge_tabelle puts the list into its gridLayout_2.
    fplatzhaltergB = new QFrame(fenster);
    fplatzhaltergB->setObjectName(QStringLiteral("fplatzhaltergB"));
    gridLayout_2 = new QGridLayout(fplatzhaltergB);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_3->addWidget(fplatzhaltergB, 1, 0, 1, 3);

    pbreakButton = new QPushButton(fenster);
    pbreakButton->setObjectName(QStringLiteral("pbreakButton"));
    pbreakButton->setMinimumSize(100, 0);
    pbreakButton->setMaximumSize(100, 30);
    gridLayout_3->addWidget(pbreakButton, 2, 0);
    gridLayout_3->addItem(new QSpacerItem(487, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    pfilternButton = new QPushButton(fenster);
    pfilternButton->setObjectName(QStringLiteral("pfilternButton"));
    pfilternButton->setMinimumSize(100, 0);
    pfilternButton->setMaximumSize(100, 32767);
    gridLayout_3->addWidget(pfilternButton, 2, 2);

    QWidget::setTabOrder(cauftragBox, cverarbeitungBox);
    // Comes last because retranslateUi dereferences the group box, labels and buttons without a
    // check.
    retranslateUi(fenster);
}

void ui_huvanto_auswertung_wfm::retranslateUi(QWidget* fenster)
{
    // This local tr hides QObject's and uses the form's own name as translation context, so
    // renaming that string would lose existing translations.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_huvanto_auswertung_wfm", text); };
    fenster->setWindowTitle(tr("Auswertung Aufträge"));
    groupBox2->setTitle(tr("Filter auf ORVESTA_AUFTRAG"));
    LAuftragsststus->setText(tr("Auftragstatus"));
    LBusstatus->setText(tr("Busstatus"));
    LVerarbeitungsstatus->setText(tr("Verarbeitungsstatus"));
    pbreakButton->setText(tr("Abbrechen"));
    pfilternButton->setText(tr("Filtern"));
}

Chuvanto_auswertung_wfm::Chuvanto_auswertung_wfm(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    // Closing the window deletes it. registriere_auftragsauswertung relies on this, since it keeps
    // no pointer to the window it creates.
    setAttribute(Qt::WA_DeleteOnClose);
    fform.setupUi(this);
    fmdi_fenster = new CQMdiSubWindow(1, this);
    // A frame closed by its own controls takes the window with it.
    connect(fmdi_fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdi_fenster = nullptr; });
    // The table needs fplatzhaltergB and the lists need the combo boxes, both made by setupUi. No
    // query for orders runs here; rows first appear after a press of the filter button.
    erzeuge_tabelle();
    fuelle_statuslisten();
    connect(fform.pfilternButton, &QPushButton::clicked, this, &Chuvanto_auswertung_wfm::filtern_slot);
    connect(fform.pbreakButton, &QPushButton::clicked, this, &QWidget::close);
}

Chuvanto_auswertung_wfm::~Chuvanto_auswertung_wfm()
{
    // Null here means the frame announced its own end through rahmen_geht_signal, and then it must
    // not be touched again.
    if (fmdi_fenster) {
        // The frame goes with the next event round; this window leaves it.
        CQMdiSubWindow* fenster = fmdi_fenster;
        // Cleared before hide so that nothing reached from there still finds the frame through
        // this member.
        fmdi_fenster = nullptr;
        fenster->hide();
        // Deferred deletion lets event handlers of the frame that may still be on the stack finish
        // first.
        fenster->deleteLater();
    }
}

void Chuvanto_auswertung_wfm::erzeuge_tabelle()
{
    // Has to equal the length of gib_auftragsspalten, which is 39 at present: QUEUE_ID is column 0
    // and VERARBEITUNGSTATUS column 38. filtern_slot reads this many values from each record.
    fanzahl_spalten = 39;
    ftabelle = new CWAuswahlTabelle(fanzahl_spalten, fform.fplatzhaltergB, Qt::WindowFlags());
    ftabelle->setze_abbruch_sichtbar(false);
    ftabelle->setMinimumSize(600, 300);
    const QStringList& spalten = CHUVANTO_FUNKTIONEN::gib_auftragsspalten();
    // Bounded by both counts, so a shorter name list leaves headings unset instead of reading past
    // its end.
    for (int i = 0; i < fanzahl_spalten && i < spalten.size(); ++i)
        ftabelle->setze_eintrag(i, CQString(tr(spalten[i].toLatin1().constData())), -1);
    fform.gridLayout_2->addWidget(ftabelle, 0, 0);
    // Narrows the margin of 11 from setupUi to 1, so the table nearly fills the placeholder.
    fform.gridLayout_2->setContentsMargins(1, 1, 1, 1);
}

void Chuvanto_auswertung_wfm::fuelle_statuslisten()
{
    const std::pair<CComboBox*, int> boxen[] = {
        {fform.cauftragBox, 1}, {fform.cbusBox, 2}, {fform.cverarbeitungBox, 3}};
    for (const auto& b : boxen) {
        // gib_auftragsstati takes a non-const int reference, which the const pair cannot supply,
        // hence the local copy. The codes are 1 for order, 2 for bus and 3 for processing status.
        int art = b.second;
        const std::set<CQString> stati = CHUVANTO_FUNKTIONEN::gib_auftragsstati(art);
        // The blank entry comes first and stands for no condition; filtern_slot skips a box whose
        // text is empty.
        b.first->fuege_eintrag_ein(CQString(), -1);
        for (const CQString& status : stati) b.first->fuege_eintrag_ein(status, -1);
    }
}

void Chuvanto_auswertung_wfm::zeige_fenster()
{
    // Tab mode and maximised state are read before anything is shown, as showing the new frame may
    // change them. Without an MDI area, tabs is false.
    const QMdiArea* bereich = gib_mdi_bereich();
    const bool tabs = bereich && bereich->viewMode() == QMdiArea::TabbedView;
    const bool maximiert = ist_mdi_fenster_maximiert();
    if (!fmdi_fenster) return;
    if (maximiert)
        fmdi_fenster->showMaximized();
    else
        fmdi_fenster->show();
    // Only a free-floating frame gets a fixed size; in tab view or when maximised the area
    // determines it.
    if (!tabs && !maximiert) fmdi_fenster->resize(800, 500);
    if (maximiert)
        showMaximized();
    else
        show();
    positioniere_fenster(this);
}

void Chuvanto_auswertung_wfm::filtern_slot()
{
    setze_wartecursor(true);
    // The order must match statusspalten below, because the loop pairs both arrays by index.
    const CQString gewaehlt[] = {CQString(fform.cauftragBox->currentText()), CQString(fform.cbusBox->currentText()),
                                 CQString(fform.cverarbeitungBox->currentText())};
    const char* const statusspalten[] = {"AUFTRAGSSTATUS", "BUSSTATUS", "VERARBEITUNGSTATUS"};
    // Emptied before the read, so after a failed query the table does not show rows of an earlier
    // filter.
    ftabelle->loesche_zeilen();
    CSqlFelder werte;
    QStringList bedingungen;
    // With only the bus box set to X, the loop yields WHERE (BUSSTATUS = ?) and one bound value X.
    // With all boxes empty there is no WHERE and every order is listed. Text and value are added
    // in the same pass, which keeps placeholders and bound values in the same order.
    for (int i = 0; i < 3; ++i) {
        if (gewaehlt[i].isEmpty()) continue;
        bedingungen << QStringLiteral("(%1 = ?)").arg(QLatin1String(statusspalten[i]));
        werte.binde(QString(gewaehlt[i]));
    }
    const QStringList& spalten = CHUVANTO_FUNKTIONEN::gib_auftragsspalten();
    // Selecting the named columns instead of a star makes q.value(i) belong to heading i, whatever
    // the column order in the database.
    QString sql = QStringLiteral("SELECT %1 FROM ORVESTA_AUFTRAG").arg(spalten.join(QStringLiteral(", ")));
    if (!bedingungen.isEmpty()) sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY QUEUE_ID ASC;");
    kunde24::SLesen art;
    art.klasse = CHUVANTO_FUNKTIONEN::klassen_id();
    art.funktion = "zeige_ORVESTA_AUFTRAG";
    art.tabelle = "ORVESTA_AUFTRAG";
    art.spalten = fanzahl_spalten;
    const int anzahl = fanzahl_spalten;
    const bool gelesen = kunde24::lies(sql, werte, art, [this, anzahl](const QSqlQuery& q) {
        QVector<QVariant> zeile;
        // Cells are stored as text, numbers and dates included.
        for (int i = 0; i < anzahl; ++i) zeile << QString(CIDataBase::gib_sql_wert(q.value(i)));
        ftabelle->fuege_zeile_an(zeile, false);
    });
    if (gelesen) ftabelle->passe_tabelle_an();
    // Reached after success and failure alike, so the wait cursor set at the start does not stay.
    setze_wartecursor(false);
}

void registriere_auftragsauswertung()
{
    // Sets the callback that opens the window; each call creates a new, independent window with an
    // empty list.
    gib_zevav_anbindung().zeige_auftragsauswertung = [](QWidget* eltern) {
        auto* fenster = new Chuvanto_auswertung_wfm(eltern, CQString());
        fenster->zeige_fenster();
    };
}
