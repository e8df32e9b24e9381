// Header band, identity block, check display and messages shared by the
// gas net form and the odorisation form.
#include "gas/forms/gas_formularkopf.h"

#include "sektor/csektordatensatz.h"
#include "sektor/sektor_formularhilfen.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasschluessel.h"

#include "evaluations/cgbrowser.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The font is fetched as a copy, made bold and set back, since changing the copy alone leaves the
// label as it was.
QLabel* label(QWidget* eltern, const char* name, const QString& text, bool fett, bool links)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    if (fett) {
        QFont schrift = l->font();
        schrift.setBold(true);
        l->setFont(schrift);
    }
    if (links)
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(false);
    return l;
}

QFrame* linie(QWidget* eltern, const char* name, bool waagerecht)
{
    auto* f = new QFrame(eltern);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(waagerecht ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

// Every widget gets the form as direct or later parent, so the form deletes them and k only holds
// plain pointers, valid as long as the form lives. Call it once per form, because a widget accepts
// only one top-level layout. kontext does three jobs: translation context, object name when the
// form has none, and choice of the number caption.
void baue_gas_formularkopf(QWidget* formular, SGasFormularKopf& k, const char* kontext, const QString& berichttext,
                           const QString& berichttip, const QString& prueftip)
{
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    if (formular->objectName().isEmpty())
        formular->setObjectName(QLatin1String(kontext));
    k.gridLayout = new QGridLayout(formular);
    k.gridLayout->setObjectName(QStringLiteral("gridLayout"));
    k.gridLayout->setSpacing(6);
    k.gridLayout->setContentsMargins(11, 11, 11, 11);

    // Header band.
    k.gridLayout4 = new QGridLayout();
    // Created without a parent; the addLayout call at the end hands it to the outer grid and so to
    // the form. Its widgets already have the form as parent.
    k.gridLayout4->setObjectName(QStringLiteral("gridLayout4"));
    k.gridLayout4->setSpacing(6);
    k.fschreiberCheck = new QCheckBox(tr("Schreibberechtigung"), formular);
    k.fschreiberCheck->setObjectName(QStringLiteral("fschreiberCheck"));
    QFont fett = k.fschreiberCheck->font();
    fett.setBold(true);
    k.fschreiberCheck->setFont(fett);
    k.fersteAenderungtxtLabel = label(formular, "fersteAenderungtxtLabel", tr("Ersterfasser"), true, true);
    // The label texts for user, date, operator and ID are placeholders; they stay visible until
    // the form sets real values.
    k.feAnwender = label(formular, "feAnwender", tr("feAnwender"), false, true);
    k.ferstDatum = label(formular, "ferstDatum", tr("20.10.2003"), false, true);
    k.fletzteAenderungtxtLabel = label(formular, "fletzteAenderungtxtLabel", tr("Letzte Änderung"), true, true);
    k.fletzterAnwender = label(formular, "fletzterAnwender", tr("fletzterAnwender"), false, true);
    k.fmodDatum = label(formular, "fmodDatum", tr("20.10.2003"), false, true);
    k.fpruefLed = new CLed(formular);
    k.fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    k.fpruefLed->setze_farbe(QColor(255, 0, 0));
    k.fpruefLed->setze_dunkelfaktor(300);
    k.fpruefstatustxtLabel = label(formular, "fpruefstatustxtLabel", tr("Prüfstatus"), true, false);
    // The fixed height also sets the maximum height, from which zeige_gas_pruefklassen derives the
    // size of its icons.
    k.fpruefstatustxtLabel->setFixedHeight(20);
    k.fpruefButton = new QPushButton(tr("Prüfbericht"), formular);
    k.fpruefButton->setObjectName(QStringLiteral("fpruefButton"));
    k.fpruefButton->setToolTip(prueftip);
    k.fberichtButton = new QPushButton(berichttext, formular);
    k.fberichtButton->setObjectName(QStringLiteral("fberichtButton"));
    k.fberichtButton->setToolTip(berichttip);
    // Starts disabled, and nothing in this function enables it; that is left to the form.
    k.fberichtButton->setEnabled(false);
    k.exstatusBox = new CComboBox(formular);
    k.exstatusBox->setObjectName(QStringLiteral("exstatusBox"));
    k.gridLayout4->addWidget(k.fschreiberCheck, 0, 0);
    k.gridLayout4->addWidget(linie(formular, "line15", false), 0, 1, 3, 2);
    k.gridLayout4->addWidget(k.fersteAenderungtxtLabel, 0, 3);
    k.gridLayout4->addWidget(k.feAnwender, 0, 4);
    k.gridLayout4->addWidget(k.ferstDatum, 0, 5);
    k.gridLayout4->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6, 3, 1);
    k.gridLayout4->addWidget(linie(formular, "line6", false), 0, 7, 3, 1);
    k.gridLayout4->addWidget(k.fpruefLed, 0, 8);
    k.gridLayout4->addWidget(k.fpruefstatustxtLabel, 0, 9);
    k.gridLayout4->addWidget(k.fpruefButton, 0, 10, 3, 1);
    // Sits under the LED and its caption, across rows 1 and 2 and columns 8 and 9.
    // zeige_gas_pruefklassen fills it, and hides it when there are no classes to list.
    k.gridLayout4->addWidget(k.exstatusBox, 1, 8, 2, 2);
    k.gridLayout4->addWidget(k.fberichtButton, 2, 0);
    k.gridLayout4->addWidget(k.fletzteAenderungtxtLabel, 2, 2, 1, 2);
    k.gridLayout4->addWidget(k.fletzterAnwender, 2, 4);
    k.gridLayout4->addWidget(k.fmodDatum, 2, 5);
    // Column 4 holds the two user names, and its stretch factor gives it the spare width of the
    // band.
    k.gridLayout4->setColumnStretch(4, 1);

    // Identity block.
    k.gridLayout2 = new QGridLayout();
    k.gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    k.gridLayout2->setSpacing(6);
    k.fevuLabel = label(formular, "fevuLabel", tr("Netzbetreiber"), true, false);
    k.fevunr = label(formular, "fevunr", tr("EVU-Nr"), false, true);
    k.fevuname = label(formular, "fevuname", tr("EVU-Name"), false, true);
    k.fspgLabel = label(formular, "fspgLabel", tr("Berichtsjahr"), true, false);
    k.fjahr = label(formular, "fjahr", tr("fspg"), false, true);
    k.fIDLabel = label(formular, "fIDLabel", tr("Datenbank-ID"), false, false);
    k.fid = label(formular, "fid", tr("fid"), false, true);
    // Compared as text, because two equal literals need not share an address. The caption hangs on
    // this exact context name; any other context gets "Netznummer".
    const bool odorierung = QLatin1String(kontext) == QLatin1String("odorierungerfassungwidget");
    k.fnummerLabel = label(formular, "fnummerLabel", odorierung ? tr("Teilnetznummer") : tr("Netznummer"), true, false);
    k.fnummer = label(formular, "fnummer", tr("fnummer"), false, true);
    k.fnameEdit = new QLineEdit(formular);
    k.fnameEdit->setObjectName(QStringLiteral("fnameEdit"));
    // The block is seven columns wide (0 to 6): operator name and name edit start in column 2 and
    // span five. Rows that a form adds begin at row 3.
    k.gridLayout2->addWidget(k.fevuLabel, 0, 0);
    k.gridLayout2->addWidget(k.fevunr, 0, 1);
    k.gridLayout2->addWidget(k.fevuname, 0, 2, 1, 5);
    k.gridLayout2->addWidget(k.fspgLabel, 1, 0);
    k.gridLayout2->addWidget(k.fjahr, 1, 1);
    k.gridLayout2->addWidget(k.fIDLabel, 1, 2);
    k.gridLayout2->addWidget(k.fid, 1, 3, 1, 4);
    k.gridLayout2->addWidget(k.fnummerLabel, 2, 0);
    k.gridLayout2->addWidget(k.fnummer, 2, 1);
    k.gridLayout2->addWidget(k.fnameEdit, 2, 2, 1, 5);

    // Tab widget with the layout's remarks page.
    k.ftabWidget = new QTabWidget(formular);
    k.ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    k.ftabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // No parent yet; addTab below moves the page into the tab widget, which then owns it.
    k.remarkpage = new QWidget();
    k.remarkpage->setObjectName(QStringLiteral("remarkpage"));
    auto* gitter1 = new QGridLayout(k.remarkpage);
    gitter1->setObjectName(QStringLiteral("gridLayout1"));
    gitter1->setSpacing(6);
    gitter1->setContentsMargins(11, 11, 11, 11);
    auto* text = new QTextEdit(k.remarkpage);
    text->setObjectName(QStringLiteral("ftextEdit"));
    gitter1->addWidget(text, 0, 0);
    k.ftextEdit = text;
    k.ftabWidget->addTab(k.remarkpage, tr("Bemerkungen"));

    k.gridLayout->addLayout(k.gridLayout4, 0, 0);
    k.gridLayout->addWidget(linie(formular, "line2", true), 1, 0);
    k.gridLayout->addLayout(k.gridLayout2, 2, 0);
    k.gridLayout->addWidget(linie(formular, "line2_2", true), 3, 0);
    k.gridLayout->addWidget(k.ftabWidget, 4, 0);
    // Only the tab widget's row grows when the form gets taller; header band and identity block
    // keep their height.
    k.gridLayout->setRowStretch(4, 1);
}

// Like several short functions below, this passes straight to the shared sector form helper, so a
// change of the format there shows here too.
QString gib_gas_zeittext(const CZeitVDN& zeit)
{
    return gib_sektor_zeittext(zeit);
}

QString gib_gas_netzbetreibername(const CQString& evunummer)
{
    return CGasNetzBetreiberData::gib_netzbetreibername(evunummer);
}

// The box icons are pictures of a temporary LED, coloured for each class and grabbed. Class 0
// never enters the box; its result only serves the form's own LED. The box is rebuilt from nothing
// on each call.
void zeige_gas_pruefklassen(QWidget* formular, CComboBox* box, CLed* led, const QLabel* textlabel,
                            const std::map<int, bool>& ergebnisse, int amodus)
{
    // The loops run over a copy, so a slot that rewrites the caller's map while the box changes
    // cannot invalidate them.
    const std::map<int, bool> kopie = ergebnisse;
    box->clear();
    box->show();
    // Never shown, only rendered by grab, and deleted once the entries are made.
    auto* dummy = new CLed(formular, CQString("dummyLed"));
    dummy->setObjectName(QStringLiteral("dummyLed"));
    // The caption needs a fixed or maximum height: 20 gives icons of 15 by 15 pixels. Without a
    // limit, Qt's default maximum would make the LED enormous. qMax keeps the side at 1 or more.
    const int seite = qMax(1, textlabel->maximumHeight() - 5);
    dummy->setMaximumSize(seite, seite);
    dummy->resize(seite, seite);
    dummy->setze_dunkelfaktor(300);
    auto eintragen = [&](int klasse, bool ok) {
        dummy->setze_ok_farbe(ok);
        const QPixmap bild = dummy->grab(QRect(QPoint(0, 0), dummy->size()));
        // Inserting at index 0 reverses the order of entry. With classes 1 passed, 2 failed, 3
        // passed and 4 failed, the first loop enters 2 and 4, the second 1 and 3, and the list
        // reads 3, 1, 4, 2 from the top.
        box->insertItem(0, QIcon(bild), CGasmisc::gib_plausi_klassen_name(klasse));
    };
    int gezaehlt = 0;
    bool bna = false;
    for (const auto& [klasse, ok] : kopie) {
        if (klasse == 0) {
            // Without an entry for class 0, bna stays false and the default mode below shows the
            // LED as failed.
            bna = ok;
            continue;
        }
        // Counts passed classes as well as failed ones, so the box is hidden only when the map
        // holds nothing besides class 0.
        ++gezaehlt;
        if (!ok)
            eintragen(klasse, false);
    }
    if (gezaehlt > 0)
        for (const auto& [klasse, ok] : kopie)
            if (klasse != 0 && ok)
                eintragen(klasse, true);
    delete dummy;
    if (gezaehlt == 0)
        box->hide();
    switch (amodus) {
    case 0:
        led->hide();
        break;
    case 1:
        led->show();
        led->setze_ok_farbe(true);
        break;
    case 2:
        led->show();
        led->setze_ok_farbe(false);
        break;
    default:
        // Sets the colour only: an LED hidden by an earlier mode 0 stays hidden until mode 1 or 2
        // shows it. COdorierungErfassungWidget::pruefstatusSlot comes here with 99999999.
        led->setze_ok_farbe(bna);
        break;
    }
}

void melde_gas_formularfehler(const QString& text, bool protokoll)
{
    melde_sektor_formularfehler(text, protokoll);
}

QString gib_gas_sperrtext(const QString& anfang, const QString& anwender)
{
    return gib_sektor_sperrtext(anfang, anwender);
}

QString gib_gas_netz_schluesseltext(const CGasSchluessel& schluessel)
{
    // The year takes the first marker in a call of its own; the three texts then go in together,
    // so a percent sign in one of them is not mistaken for a marker of the next.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(schluessel.gib_jahr())
        .arg(schluessel.gib_evunummer(), schluessel.gib_druckstufe_text(), schluessel.gib_netznummer());
}

void zeige_gas_pruefbericht(const QString& text, const QString& titel)
{
    zeige_sektor_pruefbericht(text, titel);
}

// gleitkomma selects the accessor and must match the column's type. The line edit is used
// unchecked and must not be null.
void zeige_gas_feld(const SGasFeld& f, const CSektorDatensatz& datensatz)
{
    if (f.gleitkomma)
        f.feld->setText(gib_gas_zahltext(datensatz.gib_double(f.spalte, true)));
    else
        f.feld->setText(gib_gas_anzahltext(datensatz.gib_uint(f.spalte, true)));
}

// Counterpart of zeige_gas_feld: the same flag decides how the text is parsed and which setter
// stores it, so one SGasFeld serves both directions.
void schreibe_gas_feld(const SGasFeld& f, CSektorDatensatz& datensatz)
{
    if (f.gleitkomma)
        datensatz.setze_double(f.spalte, lies_gas_zahl(f.feld->text()));
    else
        datensatz.setze_uint(f.spalte, lies_gas_anzahl(f.feld->text()));
}

// Gives the forms access to the file's own label helper, so their captions match those of the
// header band.
QLabel* gib_gas_fettes_label(QWidget* eltern, const char* name, const QString& text)
{
    return label(eltern, name, text, true, false);
}

CQMdiSubWindow* zeige_gas_formular_im_fenster(QWidget* formular, bool neu)
{
    return zeige_sektor_formular_im_fenster(formular, neu);
}

// The pointer is passed by reference so that the helper can reset the caller's own variable.
void schliesse_gas_unterfenster(CQMdiSubWindow*& unterfenster)
{
    schliesse_sektor_unterfenster(unterfenster);
}

QString gib_gas_anzeigename(const CQString& anwender)
{
    // Only version 24 asks the login service; otherwise the login name is shown as it is, without
    // a lookup.
    return gib_ovmisc_kundenversion() == 24 ? QString(gib_anmeldedienste().gib_anzeigename(anwender)) : QString(anwender);
}
