/*
 * Lets the user derive a virtual network from an existing real one and creates it on Ok. The
 * choice runs in a cascade: the year fills the operators, the operator fills the base networks,
 * and the base network's key yields the proposed number. Box positions serve as indices into
 * fnetzbetreiber and fbasisnetze, so each box and its vector have to be filled together. Code that
 * changes a box calls the next slot itself, because the connected signals react to the user alone.
 * The new network is held in fnetz, which stays null until creation has succeeded.
 */
#include "zevav/master/cneuesvirtuellesnetzdialog.h"

#include "zevav/app/cux_zevav.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netznummern.h"

#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <set>

namespace {

QString t(const char* text) { return QCoreApplication::translate("CNeuesVirtuellesNetzDialog", text); }

QLabel* fett(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setWeight(75);
    label->setFont(schrift);
    return label;
}

// Gives the network as a real data record, or null for an empty entry, a virtual network or
// another record type. The lists in this dialog are filtered through it, so a virtual network
// cannot become the base of another one.
std::shared_ptr<CGGDatensatz> als_real(const CNetzZeiger& netz)
{
    if (!netz || netz->ist_virtuell()) return nullptr;
    return std::dynamic_pointer_cast<CGGDatensatz>(netz);
}

}  // namespace

CNeuesVirtuellesNetzDialog::CNeuesVirtuellesNetzDialog(QWidget* eltern) : QDialog(eltern)
{
    baue_form();
    richte_ein();
}

CNeuesVirtuellesNetzDialog::~CNeuesVirtuellesNetzDialog() = default;

// The name field and the Ok button start disabled; netzbetreiber_slot() enables them once there is
// a base network to choose.
void CNeuesVirtuellesNetzDialog::baue_form()
{
    setObjectName(QStringLiteral("CNeuesVirtuellesNetzDialog"));
    setWindowTitle(t("Neues virtuelles Netz"));
    resize(620, 204);
    setMinimumWidth(400);

    fberichtsjahrLabel = fett(new QLabel(t("Berichtsjahr:"), this), "fberichtsjahrLabel");
    fnetzbetreiberLabel = fett(new QLabel(t("Netzbetreiber:"), this), "fnetzbetreiberLabel");
    fnetzLabel = fett(new QLabel(t("Basisnetz:"), this), "fnetzLabel");
    lNNnetzid = fett(new QLabel(t("Netznummer:"), this), "lNNnetzid");
    fnetznamelabel = fett(new QLabel(t("Name virt. Netz:"), this), "fnetznamelabel");
    textzuletzt = fett(new QLabel(t("Zuletzt verwendet"), this), "textzuletzt");
    textzuletzt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textzuletzt->hide();
    fjahrCombo = new CComboBox(this, CQString("fjahrCombo"));
    fjahrCombo->setObjectName(QStringLiteral("fjahrCombo"));
    fjahrCombo->setMaximumWidth(100);
    fnbCombo = new CComboBox(this, CQString("fnbCombo"));
    fnbCombo->setObjectName(QStringLiteral("fnbCombo"));
    fnetzCombo = new CComboBox(this, CQString("fnetzCombo"));
    fnetzCombo->setObjectName(QStringLiteral("fnetzCombo"));
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    vNNnetzid->setMinimumWidth(100);
    vNNnetzid->setEnabled(false);
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fnetzname = new QLineEdit(this);
    fnetzname->setObjectName(QStringLiteral("fnetzname"));
    fnetzname->setEnabled(false);
    pushButtonOk = new QPushButton(t("Ok"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonOk->setEnabled(false);
    pushButton2 = new QPushButton(t("Abbrechen"), this);
    pushButton2->setObjectName(QStringLiteral("pushButton2"));

    auto* aussen = new QGridLayout(this);
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    auto* innen = new QGridLayout;
    innen->setSpacing(6);
    innen->addWidget(fberichtsjahrLabel, 0, 0);
    innen->addWidget(fjahrCombo, 0, 1, 1, 3);
    innen->addWidget(fnetzbetreiberLabel, 1, 0);
    innen->addWidget(fnbCombo, 1, 1, 1, 3);
    innen->addWidget(fnetzLabel, 2, 0);
    innen->addWidget(fnetzCombo, 2, 1, 1, 3);
    innen->addWidget(lNNnetzid, 3, 0);
    innen->addWidget(vNNnetzid, 3, 1);
    innen->addWidget(textzuletzt, 3, 2);
    innen->addWidget(fzuletztVerwendetText, 3, 3);
    innen->addWidget(fnetznamelabel, 4, 0);
    innen->addWidget(fnetzname, 4, 1, 1, 3);
    aussen->addLayout(innen, 0, 0, 1, 3);
    // The expanding spacer in column 0 pushes the two buttons to the right edge.
    aussen->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    aussen->addWidget(pushButtonOk, 1, 1);
    aussen->addWidget(pushButton2, 1, 2);

    setTabOrder(fjahrCombo, fnbCombo);
    setTabOrder(fnbCombo, fnetzCombo);
    setTabOrder(fnetzCombo, vNNnetzid);
    setTabOrder(vNNnetzid, fnetzname);
    setTabOrder(fnetzname, pushButtonOk);
    setTabOrder(pushButtonOk, pushButton2);
}

// Offers the years that have at least one real network, in ascending order and without duplicates.
// Without such a network the boxes stay empty and Ok stays disabled.
void CNeuesVirtuellesNetzDialog::richte_ein()
{
    std::set<uint32_t> jahre;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (als_real(netz)) jahre.insert(netz->gib_schluessel_wert().jahr);
    for (uint32_t jahr : jahre) fjahrCombo->addItem(QString::number(jahr));
    if (!jahre.empty()) {
        // The set is sorted, so its last element is the newest year: from 2019 and 2021 it
        // preselects 2021.
        const QString hoechstes = QString::number(*jahre.rbegin());
        fjahrCombo->setze_aktuellen_text(CQString(hoechstes));
        // Called by hand, since the signals are connected further down; this fills the operators,
        // base networks and number for the preselected year.
        jahrgewaehlt_slot(hoechstes);
        // With a single year there is nothing to choose, so the box is locked. The operator and
        // network boxes follow the same rule.
        fjahrCombo->setEnabled(jahre.size() != 1);
        vNNnetzid->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
        vNNnetzid->setze_pflicht(true);
        static const bool nur_latin1 = true;
        static const bool apostroph_erlaubt = true;
        vNNnetzid->setze_validator(new CStringValidator(false, false, this, nur_latin1, CQString(), apostroph_erlaubt));
    }
    fnetz.reset();
    connect(pushButtonOk, &QPushButton::clicked, this, &CNeuesVirtuellesNetzDialog::ok_clicked_slot);
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeuesVirtuellesNetzDialog::netzbetreiber_slot);
    // Closing a QDialog this way rejects it, so the caller sees the same result as after Escape.
    connect(pushButton2, &QPushButton::clicked, this, &QDialog::close);
    connect(fjahrCombo, QOverload<const QString&>::of(&QComboBox::activated), this,
            &CNeuesVirtuellesNetzDialog::jahrgewaehlt_slot);
}

// Rebuilds the operator list for a year from its real networks. The set removes duplicates, as an
// operator usually has several networks.
void CNeuesVirtuellesNetzDialog::jahrgewaehlt_slot(const QString& as)
{
    if (as.isEmpty()) return;
    const uint32_t jahr = as.toUInt();
    std::set<CQString> nummern;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (als_real(netz) && netz->gib_schluessel_wert().jahr == jahr)
            nummern.insert(netz->gib_schluessel_wert().evunummer);
    // Has to be read before the box is cleared, so that the operator can be kept across a change
    // of year. If 200 was chosen and the new year has 100 and 200, index becomes 1; if it is
    // missing, the first operator is taken.
    const QString bisher = fnbCombo->currentText();
    fnetzbetreiber.clear();
    fnbCombo->clear();
    int index = 0;
    for (const CQString& nummer : nummern) {
        if (nummer == bisher) index = static_cast<int>(fnetzbetreiber.size());
        // Vector and box grow in step, because netzbetreiber_slot() uses the box position as an
        // index into the vector.
        fnetzbetreiber.push_back(nummer);
        fnbCombo->addItem(nummer);
    }
    if (!fnetzbetreiber.empty()) {
        fnbCombo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated, so the base networks have to be refilled by
        // an explicit call.
        netzbetreiber_slot(index);
    }
    fnbCombo->setEnabled(fnbCombo->count() != 1);
    make_netznummer();
}

// Refills the base networks for the year shown and the operator at this position; a position
// outside the vector is ignored.
void CNeuesVirtuellesNetzDialog::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fnetzbetreiber.size())) return;
    fnetzCombo->clear();
    fbasisnetze.clear();
    const uint32_t jahr = fjahrCombo->currentText().toUInt();
    const CQString& evu = fnetzbetreiber[static_cast<std::size_t>(aidx)];
    // Only networks whose data the user may change are offered.
    std::map<CQString, std::shared_ptr<CGGDatensatz>> angebot;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        const std::shared_ptr<CGGDatensatz> real = als_real(netz);
        if (!real || !real->ist_nschreibrechte()) continue;
        const CSchluessel& s = real->gib_schluessel_wert();
        if (s.jahr != jahr || s.evunummer != evu) continue;
        angebot.emplace(real->gib_text(2, true), real);
    }
    for (const auto& [text, netz] : angebot) {
        fnetzCombo->addItem(text);
        // Filled in the same loop as the box, so that the current box position finds its network
        // in gib_basisschluessel() and ok_clicked_slot().
        fbasisnetze.push_back(netz);
    }
    if (!fbasisnetze.empty()) {
        fnetzCombo->setCurrentIndex(0);
        pushButtonOk->setEnabled(true);
        fnetzname->setEnabled(true);
    }
    fnetzCombo->setEnabled(fnetzCombo->count() != 1);
    make_netznummer();
}

// Copies the key of the chosen base network, so that year, operator and group carry over, and
// clears the number, which the new network must not share. With nothing selected the index is -1;
// the result is then false and the argument stays untouched.
bool CNeuesVirtuellesNetzDialog::gib_basisschluessel(CSchluessel& schluessel) const
{
    const int index = fnetzCombo->currentIndex();
    if (index < 0 || index >= static_cast<int>(fbasisnetze.size())) return false;
    schluessel = fbasisnetze[static_cast<std::size_t>(index)]->gib_schluessel_wert();
    schluessel.netz_nr = CQString();
    return true;
}

// Proposes a number for the key of the base network and overwrites what the field contained.
// Without a base network the fields stay as they are.
void CNeuesVirtuellesNetzDialog::make_netznummer()
{
    CSchluessel s;
    if (!gib_basisschluessel(s)) return;
    const CQString letzte = gib_letzte_netznummer(s);
    textzuletzt->setVisible(!letzte.isEmpty());
    fzuletztVerwendetText->setText(letzte);
    vNNnetzid->setze_text(gib_neue_netznummer(s));
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

// Checks the entries and creates the network itself; on any failure it returns with the dialog
// still open. The number is tested first for being present and then, with the year and operator of
// the base network, for being free.
void CNeuesVirtuellesNetzDialog::ok_clicked_slot()
{
    auto warnung = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, t("Netznummer"), text, QMessageBox::NoButton, this);
        box.addButton(t("&Ok"), QMessageBox::AcceptRole);
        box.exec();
    };
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung(t("Bitte geben Sie eine Netznummer ein !"));
        return;
    }
    CSchluessel s;
    if (!gib_basisschluessel(s)) return;
    if (!ist_netznummer_frei(nummer, s, CNetzZeiger())) {
        warnung(t("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        return;
    }
    const CQString name(fnetzname->text());
    // The index needs no further test, because gib_basisschluessel() has just succeeded with the
    // same position.
    const std::shared_ptr<CGGDatensatz>& basis = fbasisnetze[static_cast<std::size_t>(fnetzCombo->currentIndex())];
    // Creation can still fail after the test above. Whatever exception arrives stops here instead
    // of leaving the slot, and the user can try another number.
    try {
        fnetz = CGGDatensaetze::erzeuge_virtuelles_netz(basis, nummer, name);
    } catch (...) {
        // The index already holds the pair although the list does not.
        fnetz.reset();
        warnung(t("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        return;
    }
    // A null result without an exception also keeps the dialog open, so an accepted dialog does
    // have a network in fnetz.
    if (!fnetz) return;
    // The tree is refreshed before the dialog closes, so that the new network is already in it
    // when the caller continues; without a module the refresh is skipped.
    if (CUX_Zevav* modul = gib_zevav_modul()) modul->aktualisiere_datenbaum();
    done(QDialog::Accepted);
}
