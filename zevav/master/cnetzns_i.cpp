/*
 * Shows and collects five low-voltage counts, each as a row with title, previous-year label and
 * spin box. The constructor builds the rows from a table; after that, setze_netz or
 * setze_virtuelles_netz fixes the record, zeige_netzdaten and zeige_vorjahr fill the fields, and
 * uebernehme_netzdaten writes the spin boxes back into a value set. The three transfer methods use
 * the same assignment of widgets to value fields and must be changed together. Reading and writing
 * back are skipped for certain capture modes, judged by the record when showing and by the network
 * when storing.
 */
#include "zevav/master/cnetzns_i.h"

#include "zevav/master/bestandsseiten_netz.h"
#include "zevav/master/bestandsseiten_hilfen.h"

#include "zevav/model/cggdatensatzvirtuell.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

using namespace bestandsseiten;

namespace {

QLabel* label(QWidget* seite, const char* name)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(false);
    return l;
}

QLabel* vorjahr(QWidget* seite, const char* name)
{
    QLabel* l = label(seite, name);
    richte_vorjahresfeld_ein(l);
    return l;
}

// The range is set here because a QSpinBox otherwise stops at 99 and would silently cut larger
// counts.
QSpinBox* zaehler(QWidget* seite, const char* name)
{
    auto* s = new QSpinBox(seite);
    s->setObjectName(QString::fromLatin1(name));
    s->setMinimumSize(70, 20);
    s->setRange(0, MAX_ANZAHL);
    s->setSingleStep(1);
    return s;
}

}  // namespace

CNetzNS_I::CNetzNS_I(QWidget* eltern, const CQString& name) : CWidget(eltern, name, Qt::WindowFlags())
{
    setupUi();
}

CNetzNS_I::~CNetzNS_I() = default;

void CNetzNS_I::setupUi()
{
    setObjectName(QStringLiteral("CNetzNS_I"));
    resize(605, 270);
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setSpacing(6);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    anz_vorjahr = label(this, "anz_vorjahr");
    anz_vorjahr->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(anz_vorjahr, 0, 1);
    anz_jahr = label(this, "anz_jahr");
    anz_jahr->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(anz_jahr, 0, 2);

    // Describes one row by the addresses of the member pointers, so that the loop can create the
    // widgets and store them in the members. A null hinweis means the row has no remark on the
    // right.
    struct SZeile {
        QLabel** titel;
        const char* titel_name;
        QLabel** alt;
        const char* alt_name;
        QSpinBox** neu;
        const char* neu_name;
        QLabel** hinweis;
        const char* hinweis_name;
    };
    const SZeile zeilen[] = {
        {&AKundentrafo_3, "AKundentrafo_3", &aNALVAb, "aNALVAb", &vNALVAb, "vNALVAb", &text_relevant3, "text_relevant3"},
        {&AVert, "AVert", &aNANv, "aNANv", &vNANv, "vNANv", nullptr, nullptr},
        {&AHA, "AHA", &aNAHa, "aNAHa", &vNAHa, "vNAHa", nullptr, nullptr},
        {&ANk, "ANk", &aNANk, "aNANk", &vNANk, "vNANk", &text_relevant1, "text_relevant1"},
        {&ANkWV, "ANkWV", &aNANkWV, "aNANkWV", &vNANkWV, "vNANkWV", &text_relevant2, "text_relevant2"},
    };
    // Row 0 holds the column heads. The rows land on 1, 3, 4, 5 and 6, since the step after row 1
    // is 2 and leaves row 2 for the spacer.
    int zeile = 1;
    QWidget* vorher = nullptr;
    for (const SZeile& z : zeilen) {
        *z.titel = label(this, z.titel_name);
        gridLayout->addWidget(*z.titel, zeile, 0);
        *z.alt = vorjahr(this, z.alt_name);
        gridLayout->addWidget(*z.alt, zeile, 1);
        *z.neu = zaehler(this, z.neu_name);
        gridLayout->addWidget(*z.neu, zeile, 2);
        if (z.hinweis) {
            *z.hinweis = label(this, z.hinweis_name);
            (*z.hinweis)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gridLayout->addWidget(*z.hinweis, zeile, 3);
        }
        // Chains the spin boxes from top to bottom; the first one has no predecessor.
        if (vorher) QWidget::setTabOrder(vorher, *z.neu);
        vorher = *z.neu;
        // a spacer row between the first and the second row
        zeile += zeile == 1 ? 2 : 1;
    }
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    textdummy = label(this, "textdummy");
    gridLayout_2->addWidget(textdummy, 1, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    // Needs the widgets made in the loop and above, so it cannot move further up.
    retranslateUi();
    // Runs after the texts are set, because they determine the size hint. The result is at least
    // 605 by 270 and larger if the texts need it.
    resize(sizeHint().expandedTo(QSize(605, 270)));
}

void CNetzNS_I::retranslateUi()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CNetzNS_I", text); };
    anz_vorjahr->setText(tr("Vorjahr"));
    anz_jahr->setText(tr("Berichtsjahr"));
    AKundentrafo_3->setText(tr("Anzahl Letztverbraucherabgänge:"));
    AVert->setText(tr("Anzahl NS-Verteiler:"));
    AHA->setText(tr("Anzahl Hausanschlüsse:"));
    ANk->setText(tr("Anzahl Letztverbraucher:"));
    setze_mehrzeilig(ANkWV, tr("Anzahl Letztverbraucher\n(Weiterverteiler):"));
    // Each previous-year label displays its own object name until zeige_vorjahr replaces it.
    for (QLabel* l : {aNALVAb, aNANv, aNAHa, aNANk, aNANkWV}) l->setText(l->objectName());
    for (QLabel* l : {text_relevant1, text_relevant2, text_relevant3}) l->setText(tr("Relevant für Disqual"));
    textdummy->setText(QString());
}

// Decides about showing, while netz_ist_oe decides about storing. The two can differ for a virtual
// network, where fdatensatz is the network itself and fnetz its mother.
bool CNetzNS_I::datensatz_ist_oe() const { return ist_oe(fdatensatz); }
bool CNetzNS_I::netz_ist_oe() const { return ist_oe(fnetz); }

// Both pointers get the same network. Null counts as not industrial, so the rows become visible
// again.
void CNetzNS_I::setze_netz(CNetzZeiger netz, bool)
{
    fnetz = netz;
    fdatensatz = netz;
    setze_industrienetz(netz && ist_reines_industrienetz(*netz));
}

// The record stays the virtual network and fnetz becomes its mother. Row visibility is not
// touched, so it remains as the last call of setze_industrienetz left it.
void CNetzNS_I::setze_virtuelles_netz(CNetzZeiger netz, bool)
{
    if (!std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) return;
    fdatensatz = netz;
    fnetz = mutternetz(netz);
}

// Returns without touching the spin boxes for a record in capture mode 2 or 3, so earlier numbers
// remain in them. Other records pass through spinbox_wert, because an unset count has no place in
// a spin box.
void CNetzNS_I::zeige_netzdaten(const CSchluessel&, const CNetzWerte& werte, bool)
{
    if (datensatz_ist_oe()) return;
    vNALVAb->setValue(spinbox_wert(werte.fnetzwert7));
    vNANv->setValue(spinbox_wert(werte.fnetzwert5));
    vNAHa->setValue(spinbox_wert(werte.fnetzwert4));
    vNANk->setValue(spinbox_wert(werte.fkunden));
    vNANkWV->setValue(spinbox_wert(werte.fnetzwert6));
}

// Counterpart of zeige_netzdaten: vNALVAb goes back to fnetzwert7, vNANk to fkunden and so on. For
// a network in capture mode 2 or 3 the value set is left as it came in. Fields other than these
// five are never changed.
void CNetzNS_I::uebernehme_netzdaten(CNetzWerte& werte) const
{
    if (netz_ist_oe()) return;
    werte.fnetzwert7 = vNALVAb->value();
    werte.fnetzwert5 = vNANv->value();
    werte.fnetzwert4 = vNAHa->value();
    werte.fkunden = vNANk->value();
    werte.fnetzwert6 = vNANkWV->value();
}

// Uses ganzzahl_text instead of spinbox_wert, as a label can hold any text and need not show a
// number.
void CNetzNS_I::zeige_vorjahr(CNetzWerte werte)
{
    if (datensatz_ist_oe()) return;
    aNALVAb->setText(ganzzahl_text(werte.fnetzwert7));
    aNANv->setText(ganzzahl_text(werte.fnetzwert5));
    aNAHa->setText(ganzzahl_text(werte.fnetzwert4));
    aNANk->setText(ganzzahl_text(werte.fkunden));
    aNANkWV->setText(ganzzahl_text(werte.fnetzwert6));
}

void CNetzNS_I::setze_vorjahresfarbe()
{
    for (QLabel* l : {aNALVAb, aNANv, aNAHa, aNANk, aNANkWV}) setze_vorjahresaussehen(l);
}

// Has no effect: the spin boxes stay as they are whatever permission is passed.
void CNetzNS_I::setze_schreibberechtigung(bool) {}

// Hides four complete rows and also the remark text_relevant3 beside the feeder row that stays.
// Hidden spin boxes keep their numbers, and uebernehme_netzdaten still copies them. Passing false
// brings everything back.
void CNetzNS_I::setze_industrienetz(bool industrie)
{
    for (QWidget* w : std::initializer_list<QWidget*>{AVert, AHA, ANk, ANkWV, aNANv, aNAHa, aNANk, aNANkWV, vNANv,
                                                      vNAHa, vNANk, vNANkWV, text_relevant1, text_relevant2,
                                                      text_relevant3})
        w->setVisible(!industrie);
}
