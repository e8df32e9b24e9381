#include "zevav/entry/spannungseinbrueche.h"

#include "zevav/app/hauptfenster_haken.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/spannungseinbruch.h"
#include "users/verwaltung/benannte_bilder.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <limits>
#include <ostream>

ORV_KLASSE_DEF(CEinbruchContainerWidget, CObjekt)

namespace {

constexpr int NICHT_GESETZT = 99999999;

QString int_text(int wert) { return wert == NICHT_GESETZT ? QString() : QString::number(wert); }

QString double_text(double wert)
{
    return wert == static_cast<double>(NICHT_GESETZT) ? QString() : QString::number(wert, 'g', 6);
}

int lies_int(const QLineEdit* edit)
{
    bool ok = false;
    const int wert = edit->text().toInt(&ok, 10);
    return ok ? wert : NICHT_GESETZT;
}

double lies_double(const QLineEdit* edit)
{
    bool ok = false;
    const double wert = CQString(edit->text()).toDouble(&ok);
    return ok ? wert : static_cast<double>(NICHT_GESETZT);
}

QIntValidator* ganzzahl_validator(QObject* eltern) { return new QIntValidator(0, INT_MAX, eltern); }

// A point as decimal separator, as the edits show the values.
QDoubleValidator* dezimal_validator(QObject* eltern)
{
    auto* v = new QDoubleValidator(0.0, std::numeric_limits<double>::max(), 2, eltern);
    v->setNotation(QDoubleValidator::StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    v->setLocale(c);
    return v;
}

void plausibilitaet(CStoerung* stoerung)
{
    if (!stoerung) return;
    CQString meldungen;
    stoerung->pruefe_plausibilitaet(meldungen, false);
}

}  // namespace

// ---------------------------------------------------------------------------
// Header

CEinbruchHead::CEinbruchHead(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    connect(form.neuButton, &QPushButton::clicked, this, &CEinbruchHead::neuerSpannungseinbruch);
}

void CEinbruchHead::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CEinbruchHead:: astoerung == NULL \t\tline:%1").arg(__LINE__)));
        return;
    }
    fstoerung = astoerung;
    const bool ns = fstoerung->ist_niederspannung();
    if (ns) {
        form.LWerkslast->setText(QCoreApplication::translate("CEinbruchHead", "LV-Abgänge\ndes Netzes"));
        ui_EinbruchHead::schaffe_zeilenplatz(form.LWerkslast);
    }
    form.LWerkslastausfall->setVisible(!ns);
    form.LAbgaenge->setVisible(ns);
}

void CEinbruchHead::neuerSpannungseinbruch() { emit neuer_spannungseinbruch_signal(); }

// ---------------------------------------------------------------------------
// Row

CEinbruchItem::CEinbruchItem(QWidget* parent, const CQString& name) : CWidget(parent, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    form.fdeleteButton->setIcon(gib_icon_minicross());
    connect(form.fdeleteButton, &QPushButton::clicked, this, &CEinbruchItem::entferne_item);
    form.gridLayout->setVerticalSpacing(1);
    form.gridLayout->setContentsMargins(1, 1, 1, 1);

    CDatumLineEdit2* beginn = form.fbeginDatumEdit2;
    beginn->setze_kalender(true);
    beginn->setze_pflicht(true);
    beginn->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());

    QIntValidator* ganzzahl = ganzzahl_validator(this);
    form.fdauerE->setValidator(ganzzahl);
    form.fAbgaengeE->setValidator(ganzzahl);
    QDoubleValidator* dezimal = dezimal_validator(this);
    form.fRestpannungE->setValidator(dezimal);
    form.fWerkslastausfallE->setValidator(dezimal);

    connect(beginn, &CDatumLineEdit2::date_changed_signal, this, &CEinbruchItem::begin_geaendert_slot);
    connect(form.fdauerE, &QLineEdit::textChanged, this, &CEinbruchItem::dauer_slot);
    connect(form.fRestpannungE, &QLineEdit::textChanged, this, &CEinbruchItem::restpannung_slot);
    connect(form.fWerkslastE, &QLineEdit::textChanged, this, &CEinbruchItem::werkslast_slot);
    connect(form.fWerkslastausfallE, &QLineEdit::textChanged, this, &CEinbruchItem::werkslastausfall_slot);
    connect(form.fAbgaengeE, &QLineEdit::textChanged, this, &CEinbruchItem::abgaenge_slot);
    connect(form.fKommentarE, &QLineEdit::textChanged, this, &CEinbruchItem::kommentar_slot);
}

void CEinbruchItem::setze_spannungseinbruch(CSpannungseinbruch* aeinbruch)
{
    if (!aeinbruch) return;
    feinbruch = aeinbruch;
    fstoerung = aeinbruch->gib_stoerung();
    const bool ns = fstoerung && fstoerung->ist_niederspannung();
    form.fWerkslastausfallE->setVisible(!ns);
    form.fAbgaengeE->setVisible(ns);
    const QValidator* alt = form.fWerkslastE->validator();
    if (ns)
        form.fWerkslastE->setValidator(ganzzahl_validator(this));
    else
        form.fWerkslastE->setValidator(dezimal_validator(this));
    if (alt && alt->parent() == this) delete alt;

    // The edits' change notifications reach the slots, which ignore them
    // while the row is filled: showing a dip changes nothing in it.
    flaedt = true;
    const QSignalBlocker sperre(this);
    try {
        const CSpannungseinbruch& e = *feinbruch;
        form.fdauerE->setText(int_text(e.gib_uint(CSpannungseinbruch::SPALTE_DAUER, true)));
        form.fRestpannungE->setText(double_text(e.gib_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, true)));
        form.fWerkslastE->setText(ns ? int_text(e.gib_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE_NETZ, true))
                                     : double_text(e.gib_double(CSpannungseinbruch::SPALTE_WERKSLAST, true)));
        form.fWerkslastausfallE->setText(
            double_text(e.gib_double(CSpannungseinbruch::SPALTE_WERKSLASTAUSFALL, true)));
        form.fAbgaengeE->setText(int_text(e.gib_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE, true)));
        form.fKommentarE->setText(e.gib_string(CSpannungseinbruch::SPALTE_KOMMENTAR));
        if (fstoerung) {
            CDatumLineEdit2* beginn = form.fbeginDatumEdit2;
            beginn->setze_jahr_text(CQString(QString::number(fstoerung->gib_jahr())));
            beginn->setze_jahrpruefung(true, false);
            beginn->setze_wert(e.gib_beginn(), fstoerung->gib_ta(), true);
        }
        setze_bearbeitbar(!(fstoerung && fstoerung->ist_schreibgeschuetzt()));
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("Exception in CEinbruchItem. line:%1").arg(__LINE__)));
        fehler.melde(true);
    }
    flaedt = false;
}

void CEinbruchItem::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    const bool aktiv = ist_bearbeitbar();
    QWidget* eingaben[] = {form.fdeleteButton, form.fbeginDatumEdit2,   form.fdauerE,     form.fRestpannungE,
                           form.fWerkslastE,   form.fWerkslastausfallE, form.fAbgaengeE, form.fKommentarE};
    for (QWidget* w : eingaben) w->setEnabled(aktiv);
}

bool CEinbruchItem::ist_bearbeitbar() const
{
    return fbearbeitbar && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
}

bool CEinbruchItem::darf_schreiben() const { return feinbruch && !flaedt && ist_bearbeitbar(); }

void CEinbruchItem::pruefe_plausibilitaet() { plausibilitaet(fstoerung); }

void CEinbruchItem::entferne_item()
{
    if (!ist_bearbeitbar()) return;
    emit entferne_item_signal(this);
}

void CEinbruchItem::begin_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    if (avalid) feinbruch->setze_zeit(CSpannungseinbruch::SPALTE_BEGINN, form.fbeginDatumEdit2->gib_zeit());
    pruefe_plausibilitaet();
}

void CEinbruchItem::dauer_slot()
{
    if (!darf_schreiben()) return;
    feinbruch->setze_uint(CSpannungseinbruch::SPALTE_DAUER, lies_int(form.fdauerE));
    pruefe_plausibilitaet();
}

void CEinbruchItem::restpannung_slot()
{
    if (!darf_schreiben()) return;
    feinbruch->setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, lies_double(form.fRestpannungE));
    pruefe_plausibilitaet();
}

void CEinbruchItem::werkslast_slot()
{
    if (!darf_schreiben()) return;
    if (fstoerung && fstoerung->ist_niederspannung())
        feinbruch->setze_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE_NETZ, lies_int(form.fWerkslastE));
    else
        feinbruch->setze_double(CSpannungseinbruch::SPALTE_WERKSLAST, lies_double(form.fWerkslastE));
    pruefe_plausibilitaet();
}

void CEinbruchItem::werkslastausfall_slot()
{
    if (!darf_schreiben()) return;
    feinbruch->setze_double(CSpannungseinbruch::SPALTE_WERKSLASTAUSFALL, lies_double(form.fWerkslastausfallE));
    pruefe_plausibilitaet();
}

void CEinbruchItem::abgaenge_slot()
{
    if (!darf_schreiben()) return;
    feinbruch->setze_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE, lies_int(form.fAbgaengeE));
}

void CEinbruchItem::kommentar_slot()
{
    if (!darf_schreiben()) return;
    feinbruch->setze_string(CSpannungseinbruch::SPALTE_KOMMENTAR, CQString(form.fKommentarE->text()));
}

// ---------------------------------------------------------------------------
// List

CEinbruchContainerWidget::CEinbruchContainerWidget(QWidget* parent, const CQString& name, Qt::WindowFlags flags)
    : CWidget(parent, name, flags)
{
    if (!name.isEmpty()) setObjectName(name);
    fgitter = new QGridLayout(this);
    fkopf = new CEinbruchHead(this);
    fgitter->addWidget(fkopf, 0, 0);
    fscroll = new QScrollArea(this);
    fscroll->setObjectName(QStringLiteral("scrollArea"));
    fscroll->setWidgetResizable(true);
    if (ist_windows_theme())
        setze_hintergrundrolle(fscroll->viewport(), QPalette::Window);
    else
        setze_hintergrundfarbe(fscroll->viewport(), QPalette().color(QPalette::Window));
    fgitter->addWidget(fscroll, 1, 0);
    finnen = new QWidget(fscroll->viewport());
    finnen->setObjectName(QStringLiteral("einbruchZeilen"));
    finnenlayout = new QVBoxLayout(finnen);
    finnenlayout->setContentsMargins(1, 1, 1, 1);
    finnenlayout->setSpacing(1);
    fabstand = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
    finnenlayout->addItem(fabstand);
    fscroll->setWidget(finnen);
    connect(fkopf, &CEinbruchHead::neuer_spannungseinbruch_signal, this,
            &CEinbruchContainerWidget::neuer_spannungseinbruch_slot);
}

CEinbruchContainerWidget::~CEinbruchContainerWidget()
{
    delete fkopf;
    fkopf = nullptr;
    while (!fitems.empty()) entferne_einbruch_widget(fitems.back());
    fitems.clear();
}

void CEinbruchContainerWidget::ausgabe(std::ostream& os) const { os << "CEinbruchContainerWidget"; }

void CEinbruchContainerWidget::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("! astoerung:%1").arg(__LINE__)));
        fkopf->setze_stoerung(nullptr);
        return;
    }
    fstoerung = astoerung;
    fkopf->setze_stoerung(fstoerung);
    lade_spannungseinbrueche();
    setze_editierbar(feditierbar);
}

void CEinbruchContainerWidget::lade_spannungseinbrueche()
{
    for (CSpannungseinbruch* e : fstoerung->gib_spgeinbrueche_sortiert()) erzeuge_einbruch_item(e);
}

void CEinbruchContainerWidget::erzeuge_einbruch_item(CSpannungseinbruch* aeinbruch)
{
    auto* item = new CEinbruchItem(finnen, CQString());
    item->setze_spannungseinbruch(aeinbruch);
    item->setze_bearbeitbar(feditierbar);
    connect(item, &CEinbruchItem::entferne_item_signal, this, &CEinbruchContainerWidget::entferne_item_slot);
    fitems.push_back(item);
    item->show();
    finnenlayout->addWidget(item, 0);
    finnenlayout->removeItem(fabstand);
    finnenlayout->addItem(fabstand);
    if (fscroll->widget() != finnen) fscroll->setWidget(finnen);
}

bool CEinbruchContainerWidget::ist_editierbar() const
{
    return feditierbar && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
}

void CEinbruchContainerWidget::neuer_spannungseinbruch_slot()
{
    if (!fstoerung || !ist_editierbar()) return;
    CSpannungseinbruch* einbruch = fstoerung->neuer_spgeinbruch();
    if (!einbruch) return;
    einbruch->initialisiere(fstoerung->gib_ta());
    erzeuge_einbruch_item(einbruch);
    plausibilitaet(fstoerung);
}

void CEinbruchContainerWidget::entferne_item_slot(CEinbruchItem* aitem)
{
    if (fitems.empty() || !fstoerung || !ist_editierbar()) return;
    // A row of another list must not take a record with it.
    if (std::find(fitems.begin(), fitems.end(), aitem) == fitems.end()) {
        entferne_einbruch_widget(aitem);
        return;
    }
    CSpannungseinbruch* einbruch = aitem->gib_spannungseinbruch();
    if (einbruch) CImport::loesche_spannungseinbrueche(*einbruch);
    entferne_einbruch_widget(aitem);
    if (einbruch) fstoerung->entferne_spgeinbruch(einbruch);
    plausibilitaet(fstoerung);
}

void CEinbruchContainerWidget::entferne_einbruch_widget(CEinbruchItem* aitem)
{
    if (fitems.empty()) return;
    const auto stelle = std::find(fitems.begin(), fitems.end(), aitem);
    if (stelle == fitems.end()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("entferne_einbruch_widget: aitem ") +
                     QCoreApplication::translate("CEinbruchContainerWidget", "ist nicht Bestandteil dieses Widgets!")));
        return;
    }
    fitems.erase(stelle);
    finnenlayout->removeWidget(aitem);
    aitem->disconnect(this);
    aitem->loese_spannungseinbruch();
    // Later: the row may be inside its own delete button's signal.
    aitem->close();
    aitem->hide();
    aitem->deleteLater();
}

void CEinbruchContainerWidget::setze_bearbeitbar(bool abearbeitbar)
{
    for (CEinbruchItem* item : fitems) item->setze_bearbeitbar(abearbeitbar);
}

void CEinbruchContainerWidget::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    setze_bearbeitbar(aeditierbar);
    fkopf->gib_form().neuButton->setEnabled(ist_editierbar());
}

void registriere_spannungseinbrueche()
{
    gib_erfassungsseiten().erzeuge_spannungseinbrueche = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        return new CEinbruchContainerWidget(eltern, CQString("CEinbruchContainerWidget"), Qt::WindowFlags());
    };
}
