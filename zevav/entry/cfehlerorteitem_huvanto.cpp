#include "zevav/entry/cfehlerorteitem_huvanto.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/kundenitem_werte.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpacerItem>

#include <cstdlib>

namespace {

const int32_t NICHT_GESETZT = 99999999;

bool ist_gesetzt(int32_t wert) { return wert != 0 && wert != NICHT_GESETZT; }

// The leading number of the text (blanks, sign, digits); 0 when none.
int fuehrende_zahl(const QString& text) { return std::atoi(text.toLatin1().constData()); }

// A decimal integer other than 0.
bool ganzzahl_ungleich_null(const QString& text, int& wert)
{
    bool ok = false;
    wert = text.toInt(&ok, 10);
    return ok && wert != 0;
}

CComboBox* auswahlbox(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(160);
    return b;
}

void behalte_platz(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// A length cut to two places after its first point (or comma).
QString laenge_kurz(QString text)
{
    int p = text.indexOf(QLatin1Char('.'));
    if (p <= 0) p = text.indexOf(QLatin1Char(','));
    if (p > 0 && text.size() - p - 1 > 2) text.truncate(p + 3);
    return text;
}

// The selection dialog of a kind: title, column headings and the row field
// each column shows.
struct SElementdialog {
    const char* titel;
    std::vector<std::pair<const char*, int>> spalten;
    int nummer, name, fid;  // columns
};

bool elementdialog(int art, SElementdialog& d)
{
    const std::vector<std::pair<const char*, int>> leitung{
        {"Netzbezirk", 1}, {"Netzgemeinde", 2}, {"Versorgungsbereich", 3}, {"Stromkreis", 4},
        {"Leitungsnr.", 5}, {"Teil.Nr.", 6},   {"Typ", 7},                {"Hersteller", 8},
        {"Länge", 9},      {"Inbetriebnahme", 10}, {"G3E_FID", 0}};
    const std::vector<std::pair<const char*, int>> station{
        {"Netzbezirk", 1},       {"Netzgemeinde", 2},     {"Stationsnr.", 3},    {"Stationsbezeichnung", 4},
        {"Inst. Leistung", 5},   {"Angeschl. Kunden", 6}, {"Inbetriebnahme", 7}, {"G3E_FID", 0}};
    const std::vector<std::pair<const char*, int>> schalter{
        {"Netzbezirk", 1},         {"Netzgemeinde", 2}, {"Nummer", 3}, {"Bezeichnung", 4},
        {"Versorgungsbereich", 5}, {"Stromkreis", 6},   {"Typ", 7},    {"Art", 8}, {"G3E_FID", 0}};
    const std::vector<std::pair<const char*, int>> anschluss{
        {"Netzbezirk", 1},         {"Netzgemeinde", 2}, {"Nummer", 3}, {"Bezeichnung", 4},
        {"Versorgungsbereich", 5}, {"Stromkreis", 6},   {"G3E_FID", 0}};
    switch (art) {
    case 1: d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Leitungen"), leitung, 4, 5, 10}; return true;
    case 2: d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Kabel"), leitung, 4, 5, 10}; return true;
    case 3:
        d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Umspannwerk/Schaltstation"), station, 2, 3, 7};
        return true;
    case 4: d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Ortsnetzstation"), station, 2, 3, 7}; return true;
    case 77: d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Fremdnetz"), station, 2, 3, 7}; return true;
    case 8:
        d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Lasttrennschalter"), schalter, 2, 3, 8};
        return true;
    case 9:
        d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Pausentrennschalter"), schalter, 2, 3, 8};
        return true;
    case 15: d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl NS-Verteiler"), anschluss, 2, 3, 6}; return true;
    case 17:
        d = {QT_TRANSLATE_NOOP("CFehlerorteItem_huvanto", "Auswahl Hausanschlüsse"), anschluss, 2, 3, 6};
        return true;
    default: return false;
    }
}

}  // namespace

CFehlerorteItem_huvanto::CFehlerorteItem_huvanto(QWidget* parent) : CWidget(parent, CQString())
{
    baue_form();
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    for (CComboBox* b : {cnetzbezirkBox, cnetzgemeindeBox, cversorgungBox, cstromkreisBox, fmastBox})
        setze_basisfarbe(b, farbe);
    // The normal-state colour, which the edit keeps as its text changes.
    for (CLineEdit* e : {fltgnrEdit, fzusatztextEdit}) {
        e->setze_normalfarbe(farbe);
        setze_hintergrundfarbe(e, farbe);
    }

    connect(cnetzbezirkBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_huvanto::netzbezirkSlot);
    connect(cnetzgemeindeBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_huvanto::netzgemeindeSlot);
    connect(cversorgungBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_huvanto::versorgungsbereichSlot);
    connect(cstromkreisBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_huvanto::stromkreisSlot);
    connect(fmastBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_huvanto::mastSlot);
    connect(fltgnrButton, &QPushButton::clicked, this, &CFehlerorteItem_huvanto::leitungsnrSlot);
    connect(fspannfeldButton, &QPushButton::clicked, this, &CFehlerorteItem_huvanto::spannfeldSlot);
    connect(fltgnrEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_huvanto::leitungsnrTextSlot);
    connect(fzusatztextEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_huvanto::zusatzTextSlot);
}

CFehlerorteItem_huvanto::~CFehlerorteItem_huvanto() = default;

void CFehlerorteItem_huvanto::baue_form()
{
    using kundeneintritt::beschriftung;
    setObjectName(QStringLiteral("CFehlerorteItem_huvanto"));
    auto* aussen = new QGridLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(6);
    fnrLabel = beschriftung(this, "fnrLabel", false);
    fnrLabel->setMinimumWidth(16);
    aussen->addWidget(fnrLabel, 0, 0);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Sunken);
    aussen->addWidget(line1, 0, 1);

    auto* raster = new QGridLayout();
    raster->setSpacing(4);
    fnetzbezirkLabel = beschriftung(this, "fnetzbezirkLabel", false);
    cnetzbezirkBox = auswahlbox(this, "cnetzbezirkBox");
    fnetzgemeindeLabel = beschriftung(this, "fnetzgemeindeLabel", false);
    cnetzgemeindeBox = auswahlbox(this, "cnetzgemeindeBox");
    fversorgungLabel = beschriftung(this, "fversorgungLabel", false);
    cversorgungBox = auswahlbox(this, "cversorgungBox");
    fstromkreisLabel = beschriftung(this, "fstromkreisLabel", false);
    cstromkreisBox = auswahlbox(this, "cstromkreisBox");
    raster->addWidget(fnetzbezirkLabel, 0, 0);
    raster->addWidget(cnetzbezirkBox, 0, 1);
    raster->addWidget(fnetzgemeindeLabel, 0, 2);
    raster->addWidget(cnetzgemeindeBox, 0, 3);
    raster->addWidget(fversorgungLabel, 1, 0);
    raster->addWidget(cversorgungBox, 1, 1);
    raster->addWidget(fstromkreisLabel, 1, 2);
    raster->addWidget(cstromkreisBox, 1, 3);

    fltgnrButton = new QPushButton(this);
    fltgnrButton->setObjectName(QStringLiteral("fltgnrButton"));
    fltgnrEdit = new CLineEdit(this, CQString("fltgnrEdit"));
    fltgnrEdit->setObjectName(QStringLiteral("fltgnrEdit"));
    fstationLabel = beschriftung(this, "fstationLabel", false);
    fstation = beschriftung(this, "fstation", false);
    fstation->setMinimumWidth(120);
    fkabelbjahrLabel = beschriftung(this, "fkabelbjahrLabel", false);
    raster->addWidget(fltgnrButton, 2, 0);
    raster->addWidget(fltgnrEdit, 2, 1);
    raster->addWidget(fstationLabel, 2, 2);
    raster->addWidget(fstation, 2, 3);
    raster->addWidget(fkabelbjahrLabel, 2, 4);

    spannfeld = new QGroupBox(this);
    spannfeld->setObjectName(QStringLiteral("spannfeld"));
    auto* sp = new QHBoxLayout(spannfeld);
    sp->setContentsMargins(3, 3, 3, 3);
    mast1Label = beschriftung(spannfeld, "mast1Label", false);
    fmast1 = beschriftung(spannfeld, "fmast1", false);
    fmast1->setMinimumWidth(30);
    mast2Label = beschriftung(spannfeld, "mast2Label", false);
    fmast2 = beschriftung(spannfeld, "fmast2", false);
    fmast2->setMinimumWidth(30);
    fspannfeldButton = new QPushButton(spannfeld);
    fspannfeldButton->setObjectName(QStringLiteral("fspannfeldButton"));
    for (QWidget* w : std::initializer_list<QWidget*>{mast1Label, fmast1, mast2Label, fmast2, fspannfeldButton})
        sp->addWidget(w);
    mast = new QGroupBox(this);
    mast->setObjectName(QStringLiteral("mast"));
    auto* mb = new QHBoxLayout(mast);
    mb->setContentsMargins(3, 3, 3, 3);
    textLabel3 = beschriftung(mast, "textLabel3", false);
    fmastBox = new CComboBox(false, mast, CQString("fmastBox"));
    fmastBox->setObjectName(QStringLiteral("fmastBox"));
    fmastBox->setMinimumWidth(80);
    mb->addWidget(textLabel3);
    mb->addWidget(fmastBox);
    raster->addWidget(spannfeld, 3, 0, 1, 2);
    raster->addWidget(mast, 3, 2, 1, 2);

    zusatztextLabel = beschriftung(this, "zusatztextLabel", false);
    fzusatztextEdit = new CLineEdit(this, CQString("fzusatztextEdit"));
    fzusatztextEdit->setObjectName(QStringLiteral("fzusatztextEdit"));
    raster->addWidget(zusatztextLabel, 4, 0);
    raster->addWidget(fzusatztextEdit, 4, 1, 1, 4);
    aussen->addLayout(raster, 0, 2);
    aussen->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);

    abschlussline = new QFrame(this);
    abschlussline->setObjectName(QStringLiteral("abschlussline"));
    abschlussline->setFrameShape(QFrame::HLine);
    abschlussline->setFrameShadow(QFrame::Sunken);
    aussen->addWidget(abschlussline, 1, 0, 1, 4);

    for (QWidget* w : std::initializer_list<QWidget*>{
             fnetzbezirkLabel, cnetzbezirkBox, fnetzgemeindeLabel, cnetzgemeindeBox, fversorgungLabel,
             cversorgungBox, fstromkreisLabel, cstromkreisBox, fltgnrButton, fltgnrEdit, fstationLabel, fstation,
             fkabelbjahrLabel, spannfeld, mast})
        behalte_platz(w);
    languageChange();
}

void CFehlerorteItem_huvanto::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_huvanto"));
    fnetzbezirkLabel->setText(tr("Netzbezirk"));
    fnetzgemeindeLabel->setText(tr("Netzgemeinde"));
    fversorgungLabel->setText(tr("Versorgungsbereich"));
    fstromkreisLabel->setText(tr("Stromkreis"));
    fltgnrButton->setText(tr("Leitungsnr."));
    fstationLabel->setText(tr("Stationsbezeichnung"));
    fkabelbjahrLabel->setText(tr("Baujahr"));
    spannfeld->setTitle(tr("Spannfeld"));
    mast1Label->setText(tr("von Mast Nr."));
    mast2Label->setText(tr("bis Mast Nr."));
    fspannfeldButton->setText(tr("..."));
    mast->setTitle(tr("Mast"));
    textLabel3->setText(tr("Mast Nr."));
    zusatztextLabel->setText(tr("Fehlerort-Zusatztext"));
}

bool CFehlerorteItem_huvanto::ist_schreibbar() const
{
    return kundenitem::ist_aenderbar(ffehlerort, fbearbeitbar);
}

bool CFehlerorteItem_huvanto::darf_schreiben() const { return !fladen && ist_schreibbar(); }

void CFehlerorteItem_huvanto::pruefe_stoerung()
{
    CStoerung* st = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    if (!st) return;
    CQString meldungen;
    st->pruefe_plausibilitaet(meldungen, false);
}

void CFehlerorteItem_huvanto::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    ffehlerort = afehlerort;
    zeige(true);
    setze_bearbeitbar(fbearbeitbar);
}

void CFehlerorteItem_huvanto::aktualisiere() { zeige(false); }

void CFehlerorteItem_huvanto::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_huvanto::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    const bool aktiv = ist_schreibbar();
    for (QWidget* w : std::initializer_list<QWidget*>{cnetzbezirkBox, cnetzgemeindeBox, cversorgungBox,
                                                      cstromkreisBox, fltgnrButton, fltgnrEdit, fspannfeldButton,
                                                      fmastBox, fzusatztextEdit})
        w->setEnabled(aktiv);
}

int CFehlerorteItem_huvanto::gib_fehlerortart() const
{
    if (!ffehlerort) return 0;
    try {
        return CHUVANTO_fe::gib_fe_typ(*ffehlerort);
    } catch (CFehlerBasis& fehler) {
        // A code the catalogue does not know: no GIS element.
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("Exception in CFehlerorteItem_huvanto. line:%1").arg(__LINE__)));
        fehler.melde(false);
        return 0;
    }
}

bool CFehlerorteItem_huvanto::fuelle_netzbezirke()
{
    cnetzbezirkBox->clear();
    for (const QString& t : CHUVANTO_fe::gib_bezirksliste()) cnetzbezirkBox->fuege_eintrag_ein(CQString(t), -1);
    return ffehlerort && cnetzbezirkBox->enthaelt_text(ffehlerort->gib_uwsw());
}

bool CFehlerorteItem_huvanto::fuelle_netzgemeinden()
{
    const CQString bezirk(cnetzbezirkBox->currentText());
    if (bezirk.isEmpty()) return false;
    cnetzgemeindeBox->clear();
    CHUVANTO_fe::lese_gemeinden(bezirk);
    for (const QString& t : CHUVANTO_fe::gib_gemeindeliste()) cnetzgemeindeBox->fuege_eintrag_ein(CQString(t), -1);
    return ffehlerort && cnetzgemeindeBox->enthaelt_text(ffehlerort->gib_netzgrp());
}

bool CFehlerorteItem_huvanto::fuelle_versorgungsbereiche(const CQString& abereich)
{
    cversorgungBox->clear();
    for (const QString& t : CHUVANTO_fe::gib_versorgungsbereichsliste())
        cversorgungBox->fuege_eintrag_ein(CQString(t), -1);
    return cversorgungBox->enthaelt_text(abereich);
}

bool CFehlerorteItem_huvanto::fuelle_stromkreise(const CQString& astromkreis)
{
    const CQString bereich(cversorgungBox->currentText());
    if (bereich.isEmpty()) return false;
    cstromkreisBox->clear();
    const CStoerung* st = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    const unsigned gruppe = st ? static_cast<unsigned>(st->schluessel().spgruppe) : 0u;
    CHUVANTO_fe::lese_stromkreise(bereich, gruppe);
    for (const QString& t : CHUVANTO_fe::gib_stromkreisliste()) cstromkreisBox->fuege_eintrag_ein(CQString(t), -1);
    return cstromkreisBox->enthaelt_text(astromkreis);
}

bool CFehlerorteItem_huvanto::fuelle_masten()
{
    const CQString leitung = fltgnrEdit->gib_text();
    if (leitung.isEmpty()) return false;
    fmastBox->clear();
    CHUVANTO_fe::lese_maste(leitung);
    fmastBox->fuege_eintrag_ein(CQString(), -1);
    bool gefunden = false;
    const QString mast_nr = ffehlerort ? QStringLiteral("%1").arg(ffehlerort->gib_int0()) : QString();
    for (int m : CHUVANTO_fe::gib_maste()) {
        const QString t = QStringLiteral("%1").arg(m);
        fmastBox->fuege_eintrag_ein(CQString(t), -1);
        if (t == mast_nr) gefunden = true;
    }
    return gefunden;
}

void CFehlerorteItem_huvanto::setze_beschriftungen(int art)
{
    switch (art) {
    case 1:
        fstationLabel->setText(tr("Abschnitt"));
        fltgnrButton->setText(tr("Leitungsnr."));
        break;
    case 2:
        fstationLabel->setText(tr("Kabeltyp"));
        fltgnrButton->setText(tr("Leitungsnr."));
        break;
    case 5:
        fstationLabel->setText(tr("NS-Verteiler"));
        fltgnrButton->setText(tr("Nummer"));
        break;
    case 6:
        fstationLabel->setText(tr("Hausanschluss"));
        fltgnrButton->setText(tr("Nummer"));
        break;
    case 8:
    case 9:
        fstationLabel->setText(tr("Schaltanlage"));
        fltgnrButton->setText(tr("Nr. Einbauort"));
        break;
    default:
        fstationLabel->setText(tr("Stationsbezeichnung"));
        fltgnrButton->setText(tr("Stationsnr."));
        break;
    }
}

void CFehlerorteItem_huvanto::zeige(bool beim_laden)
{
    if (!ffehlerort) return;
    QScopedValueRollback<bool> laden(fladen, beim_laden || fladen);
    const int k = gib_fehlerortart();
    const std::initializer_list<QWidget*> felder{
        fnetzbezirkLabel, cnetzbezirkBox, fnetzgemeindeLabel, cnetzgemeindeBox, fversorgungLabel,
        cversorgungBox,   fstromkreisLabel, cstromkreisBox,   fltgnrButton,      fltgnrEdit,
        fstationLabel,    fstation,         fkabelbjahrLabel};
    if (k == 0) {
        for (QWidget* w : felder) w->hide();
        spannfeld->hide();
        mast->hide();
    } else {
        for (QWidget* w : felder) w->show();
        CHUVANTO_fe::lese_versorgungsbereiche();
        CQString a = ffehlerort->gib_betriebsmittelname();
        CQString c = ffehlerort->gib_betriebsmittelkenn();
        const CQString d = ffehlerort->gib_uwsw();
        CQString m = ffehlerort->gib_netzgrp();
        const CQString n = ffehlerort->gib_stkabk();
        const CStoerung* st = ffehlerort->gib_stoerung();
        const int f = st ? st->gib_vadroidegebiet() : 0;
        fuelle_versorgungsbereiche(a);
        fuelle_netzbezirke();
        bool gefunden = false;
        if (a.isEmpty() && c.isEmpty() && !n.isEmpty()) {
            cnetzbezirkBox->setze_aktuellen_text(d);
            if (!fuelle_netzgemeinden()) m = CQString();
            cnetzgemeindeBox->setze_aktuellen_text(m);
            gefunden = CHUVANTO_fe::lese_foelemente(k, d, n, 0);
        } else {
            // The feeder's area is a default the user's refresh takes over;
            // showing the record takes nothing over.
            if (!beim_laden && f > 0 && ist_gesetzt(f) && a.isEmpty() && c.isEmpty() && ist_schreibbar()) {
                const QPair<CQString, CQString> bereich = CHUVANTO_fe::gib_versorgungsbereich(static_cast<unsigned>(f));
                a = bereich.first;
                c = bereich.second;
                ffehlerort->setze_betriebsmittelname(a);
                ffehlerort->setze_betriebsmittelkenn(c);
            }
            cversorgungBox->setze_aktuellen_text(a);
            if (!a.isEmpty()) {
                fuelle_stromkreise(c);
                cstromkreisBox->setze_aktuellen_text(c);
            }
            gefunden = CHUVANTO_fe::lese_foelemente(k, a, n, 3);
        }
        if (!gefunden && !n.isEmpty() && !beim_laden && ist_schreibbar()) {
            // A number the GIS does not confirm is dropped on the user's
            // refresh; showing the record keeps it.
            fltgnrEdit->setze_text(CQString());
            fstation->clear();
            ffehlerort->setze_stkabk(CQString());
        } else {
            fltgnrEdit->setze_text(n);
            fstation->setText(ffehlerort->gib_stknam());
        }
        spannfeld->hide();
        mast->hide();
        fkabelbjahrLabel->hide();
        setze_beschriftungen(k);
        if (k == 1) {
            spannfeld->show();
            mast->show();
            if (ist_gesetzt(ffehlerort->gib_int1()) && ist_gesetzt(ffehlerort->gib_int2())) {
                fmast1->setText(QStringLiteral("%1").arg(ffehlerort->gib_int1()));
                fmast2->setText(QStringLiteral("%1").arg(ffehlerort->gib_int2()));
            }
            fuelle_masten();
            if (ist_gesetzt(ffehlerort->gib_int0()))
                fmastBox->setze_aktuellen_text(CQString(QStringLiteral("%1").arg(ffehlerort->gib_int0())));
        } else if (k == 2) {
            fstation->setText(ffehlerort->gib_strasse());
            const int32_t jahr = ffehlerort->gib_int3();
            fkabelbjahrLabel->setText(jahr == NICHT_GESETZT ? QStringLiteral("-") : QString::number(jahr));
            fkabelbjahrLabel->show();
        }
    }
    fzusatztextEdit->setze_text(ffehlerort->gib_zwischenstat());
    pruefe_stoerung();
}

void CFehlerorteItem_huvanto::leere_nummer()
{
    ffehlerort->setze_stkabk(CQString());
    fltgnrEdit->setze_text(CQString());
}

void CFehlerorteItem_huvanto::netzbezirkSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_uwsw(CQString(cnetzbezirkBox->currentText()));
    fuelle_netzgemeinden();
    ffehlerort->setze_netzgrp(CQString());
    cnetzgemeindeBox->setze_aktuellen_text(CQString());
    leere_nummer();
    pruefe_stoerung();
    cversorgungBox->setze_aktuellen_text(CQString());
    cstromkreisBox->setze_aktuellen_text(CQString());
    ffehlerort->setze_betriebsmittelname(CQString());
    ffehlerort->setze_betriebsmittelkenn(CQString());
}

void CFehlerorteItem_huvanto::netzgemeindeSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_netzgrp(CQString(cnetzgemeindeBox->currentText()));
    leere_nummer();
    cversorgungBox->setze_aktuellen_text(CQString());
    cstromkreisBox->setze_aktuellen_text(CQString());
    ffehlerort->setze_betriebsmittelname(CQString());
    ffehlerort->setze_betriebsmittelkenn(CQString());
}

void CFehlerorteItem_huvanto::versorgungsbereichSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelname(CQString(cversorgungBox->currentText()));
    fuelle_stromkreise(CQString());
    cstromkreisBox->setze_aktuellen_text(CQString());
    ffehlerort->setze_betriebsmittelkenn(CQString());
    leere_nummer();
    cnetzbezirkBox->setze_aktuellen_text(CQString());
    cnetzgemeindeBox->setze_aktuellen_text(CQString());
}

void CFehlerorteItem_huvanto::stromkreisSlot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelkenn(CQString(cstromkreisBox->currentText()));
    leere_nummer();
    cnetzbezirkBox->setze_aktuellen_text(CQString());
    cnetzgemeindeBox->setze_aktuellen_text(CQString());
}

void CFehlerorteItem_huvanto::mastSlot(int)
{
    if (!darf_schreiben()) return;
    const QString t = fmastBox->currentText();
    if (t.isEmpty()) return;
    bool ok = false;
    const int wert = t.toInt(&ok, 10);
    ffehlerort->setze_int0(ok ? wert : 0);
}

void CFehlerorteItem_huvanto::leitungsnrTextSlot()
{
    if (!darf_schreiben()) return;
    const CQString t = fltgnrEdit->gib_text();
    int wert = 0;
    if (t.isEmpty() || ganzzahl_ungleich_null(t, wert)) ffehlerort->setze_stkabk(t);
    pruefe_stoerung();
}

void CFehlerorteItem_huvanto::zusatzTextSlot()
{
    if (darf_schreiben()) ffehlerort->setze_zwischenstat(fzusatztextEdit->gib_text());
}

void CFehlerorteItem_huvanto::leitungsnrSlot()
{
    if (!darf_schreiben()) return;
    CStoerung* st = ffehlerort->gib_stoerung();
    if (!st) return;
    int k = gib_fehlerortart();
    CQString erster(cnetzbezirkBox->currentText()), zweiter(cnetzgemeindeBox->currentText());
    bool bezirk = true;
    if (erster.isEmpty() && zweiter.isEmpty()) {
        erster = CQString(cversorgungBox->currentText());
        zweiter = CQString(cstromkreisBox->currentText());
        bezirk = false;
    }
    if (!st->ist_hochspannung() && st->ist_niederspannung()) {
        if (k == 5) k = 15;
        if (k == 6) k = 17;
    }
    if (!CHUVANTO_fe::lese_foelemente(*st, k, erster, zweiter, fltgnrEdit->gib_text(), bezirk)) return;
    const QStringList zeilen = CHUVANTO_fe::gib_foelementliste();
    if (zeilen.isEmpty()) return;
    SElementdialog d;
    if (!elementdialog(k, d)) return;

    CAuswahlTabelle dialog(static_cast<int>(d.spalten.size()), this);
    dialog.setWindowTitle(tr(d.titel));
    for (size_t i = 0; i < d.spalten.size(); ++i)
        dialog.setze_eintrag(static_cast<int>(i), CQString(tr(d.spalten[i].first)), -1);
    const bool leitung = k == 1 || k == 2;
    for (const QString& z : zeilen) {
        const QStringList felder = z.split(QLatin1Char('\t'));
        QVector<QVariant> zellen;
        for (size_t i = 0; i < d.spalten.size(); ++i) {
            QString wert = felder.value(d.spalten[i].second);
            if (leitung && i == 8) wert = laenge_kurz(wert);
            zellen << wert;
        }
        dialog.fuege_zeile_an(zellen, false);
    }
    if (dialog.zeige_modal()) {
        QStringList gewaehlt;
        for (size_t i = 0; i < d.spalten.size(); ++i) gewaehlt << QString(dialog.gib_spalte(static_cast<int>(i)));
        uebernimm_element(k, gewaehlt);
    }
    pruefe_stoerung();
}

void CFehlerorteItem_huvanto::uebernimm_element(int k, const QStringList& zeile)
{
    SElementdialog d;
    if (!elementdialog(k, d)) return;
    const CStoerung* st = ffehlerort->gib_stoerung();
    const QString nummer = zeile.value(d.nummer);
    const QString name = zeile.value(d.name);
    const int fid = fuehrende_zahl(zeile.value(d.fid));
    ffehlerort->setze_stkabk(CQString(nummer));
    fltgnrEdit->setze_text(CQString(nummer));
    const bool station = k == 3 || k == 4 || k == 77;
    if (!station || (st && st->ist_niederspannung())) {
        if (!zeile.value(0).isEmpty()) ffehlerort->setze_uwsw(CQString(zeile.value(0)));
        if (!zeile.value(1).isEmpty()) ffehlerort->setze_netzgrp(CQString(zeile.value(1)));
    }
    if (fid != 0) ffehlerort->setze_int4(fid);
    if (k == 1) {
        fuelle_masten();
        ffehlerort->setze_stknam(CQString(name));
        fstation->setText(name);
        ffehlerort->setze_int3(0);
        ffehlerort->setze_strasse(CQString());
        ffehlerort->setze_undstat(CQString());
        return;
    }
    if (k == 2) {
        fkabelbjahrLabel->clear();
        const QString inbetrieb = zeile.value(9);
        const int jahr = fuehrende_zahl(inbetrieb);
        if (!inbetrieb.isEmpty() && jahr != 0) {
            ffehlerort->setze_int3(jahr);
            fkabelbjahrLabel->setText(inbetrieb);
        }
        ffehlerort->setze_strasse(CQString(zeile.value(6)));
        fstation->setText(zeile.value(6));
        ffehlerort->setze_stknam(CQString(name));
        ffehlerort->setze_undstat(CQString(zeile.value(7)));
    } else {
        ffehlerort->setze_stknam(CQString(name));
        fstation->setText(name);
        ffehlerort->setze_int3(0);
        ffehlerort->setze_strasse(CQString());
        ffehlerort->setze_undstat(CQString());
    }
    ffehlerort->setze_int0(0);
    ffehlerort->setze_int1(0);
    ffehlerort->setze_int2(0);
}

void CFehlerorteItem_huvanto::spannfeldSlot()
{
    if (!darf_schreiben()) return;
    const CQString leitung = fltgnrEdit->gib_text();
    if (leitung.isEmpty()) return;
    CHUVANTO_fe::lese_spannfelder(leitung);
    const QList<QPair<int, int>> felder = CHUVANTO_fe::gib_spannfelder();
    if (felder.isEmpty()) return;
    CAuswahlTabelle dialog(2, this);
    dialog.setWindowTitle(tr("Auswahl Spannfelder"));
    dialog.setze_eintrag(0, CQString(tr("von Mast Nr.")), -1);
    dialog.setze_eintrag(1, CQString(tr("bis Mast Nr.")), -1);
    for (const auto& feld : felder) {
        const QString von = QStringLiteral("%1").arg(feld.first), bis = QStringLiteral("%1").arg(feld.second);
        dialog.fuege_zeile_an({von, bis}, fmast1->text() == von && fmast2->text() == bis);
    }
    if (!dialog.zeige_modal()) return;
    const QString f(dialog.gib_spalte(0)), b(dialog.gib_spalte(1));
    int wert = 0;
    if (ganzzahl_ungleich_null(f, wert)) ffehlerort->setze_int1(wert);
    if (ganzzahl_ungleich_null(b, wert)) ffehlerort->setze_int2(wert);
    fmast1->setText(f);
    fmast2->setText(b);
}
