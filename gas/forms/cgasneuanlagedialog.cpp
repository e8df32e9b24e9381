/*
 * Supplies the groundwork for the dialogs that create new gas records: captions, the editor and
 * operator boxes, the permission check and the message boxes, then a partly built key dialog on
 * top. The operator box and fbetreibernummern are filled in step, so the index of an entry is the
 * only way from its visible text back to the operator number. A new year or operator goes through
 * a validity check and then to aktualisiere_vorschlag(), which the derived dialog implements. The
 * derived dialog must also call ordne_an(), because the constructor puts only rows 0 to 2 into the
 * grid.
 */
#include "gas/forms/cgasneuanlagedialog.h"

#include "gas/cgaseinstellungen.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

QString gib_gas_bearbeiter_tooltip()
{
    // A free function has no tr() of its own, so the context is spelled out. The <BR> makes Qt
    // render the tip as rich text.
    return QCoreApplication::translate("CGasNeuanlageDialog",
                                       "Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung");
}

CGasNeuanlageDialog::CGasNeuanlageDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setSizeGripEnabled(true);
}

CGasNeuanlageDialog::~CGasNeuanlageDialog() = default;

QLabel* CGasNeuanlageDialog::neue_beschriftung(const QString& text, const char* objektname)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objektname));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

CComboBox* CGasNeuanlageDialog::neuer_bearbeiter(const char* objektname)
{
    auto* box = new CComboBox(this, CQString(objektname));
    box->setObjectName(QLatin1String(objektname));
    box->setToolTip(gib_gas_bearbeiter_tooltip());
    box->setDuplicatesEnabled(false);
    CGasEinstellungen::lade_anwender_combo(true, box);
    box->setEditable(false);
    box->setEnabled(true);
    return box;
}

void CGasNeuanlageDialog::fuelle_betreiber(CComboBox* box)
{
    // Both are emptied together: index n of the box must always mean fbetreibernummern[n].
    fbetreibernummern.clear();
    box->clear();
    const CQString zuletzt = gib_gas_evu_zuletzt_verwendet();
    int auswahl = 0;
    for (const auto& [nummer, name] : CGasNetzBetreiberData::gib_namen()) {
        // The size is read before the push, so it is the index this entry is about to get: if the
        // third operator was last used, the size is 2 and entry 2 is selected. A last used number
        // that the catalogue no longer has leaves index 0.
        if (QString(nummer) == QString(zuletzt)) auswahl = static_cast<int>(fbetreibernummern.size());
        box->addItem(nummer + QLatin1Char(' ') + name);
        fbetreibernummern.push_back(nummer);
    }
    if (!fbetreibernummern.empty()) box->setCurrentIndex(auswahl);
}

CQString CGasNeuanlageDialog::gib_betreibernummer(const CComboBox* box) const
{
    const int i = box->currentIndex();
    // An empty box has index -1, which gives the empty number instead of an access outside the
    // vector.
    return i >= 0 && i < static_cast<int>(fbetreibernummern.size()) ? fbetreibernummern[static_cast<size_t>(i)]
                                                                     : CQString();
}

bool CGasNeuanlageDialog::pruefe_anlegen_erlaubt()
{
    // The connection is tested first, so a user without a database does not get the rights message
    // as well. A null access object ends the check with no message from here.
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    if (!zugriff || !zugriff->ist_gas_datenbank_verbunden(true)) return false;
    if (!pruefe_recht_b_grant()) {
        QMessageBox::information(this, gib_programmname(),
                                 QCoreApplication::translate("QObject",
                                                             "Sie haben keine Berechtigung zum Anlegen von Netzen !"),
                                 QMessageBox::Ok);
        return false;
    }
    return true;
}

void CGasNeuanlageDialog::warnung(const QString& titel, const QString& text, bool kritisch)
{
    // Created with NoButton so that the translated button added below is the only one. exec()
    // blocks until the user closes the box.
    QMessageBox box(kritisch ? QMessageBox::Critical : QMessageBox::Warning, titel, text, QMessageBox::NoButton, this);
    box.addButton(QCoreApplication::translate("CGasNeuanlageDialog", "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void CGasNeuanlageDialog::uebernimm_bearbeiter(CComboBox* box) { CGasEinstellungen::cb_anwender_combo(box); }

// ---- CGasSchluesselDialog

CGasSchluesselDialog::CGasSchluesselDialog(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                           const char* kontext, const QString& titel,
                                           const QString& nummer_beschriftung)
    : CGasNeuanlageDialog(eltern, name, flags), fkontext(kontext)
{
    setObjectName(QLatin1String(kontext));
    setWindowTitle(titel);
    lAnwender = neue_beschriftung(tr_form("Bearbeiter"), "lAnwender");
    eAnwender = neuer_bearbeiter("eAnwender");
    lNNjahr = neue_beschriftung(tr_form("Berichtsjahr:"), "lNNjahr");
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    // Must stay ahead of the textChanged connection below. Raising the minimum moves the value
    // from 0 to 1994 and emits the signal, which would reach the pure virtual
    // aktualisiere_vorschlag() before the derived object exists.
    vNNjahr->setRange(1994, 2050);
    lNNevu = neue_beschriftung(tr_form("Netzbetreiber:"), "lNNevu");
    cNNevu = new CComboBox(this, CQString("cNNevu"));
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    cNNevu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lNNnetzid = neue_beschriftung(nummer_beschriftung, "lNNnetzid");
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    // The number starts locked and nothing in this class unlocks it; that is up to the derived
    // dialog.
    vNNnetzid->setEnabled(false);
    textzuletzt = neue_beschriftung(tr_form("Zuletzt verwendet"), "textzuletzt");
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = new QPushButton(tr_form("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    // Set after the caption, because the "&" in a caption creates a mnemonic of its own. This
    // keeps Alt+O whatever the translation says.
    bNNOk->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    bNNOk->setDefault(true);
    bNNOk->setAutoDefault(true);
    bNNCancel = new QPushButton(tr_form("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setShortcut(QKeySequence(QStringLiteral("Alt+A")));
    bNNCancel->setAutoDefault(true);

    fgitter = new QGridLayout(this);
    fgitter->setObjectName(QStringLiteral("gridLayout"));
    fgitter->addWidget(lAnwender, 0, 0);
    fgitter->addWidget(eAnwender, 0, 1, 1, 3);
    fgitter->addWidget(lNNjahr, 1, 0);
    fgitter->addWidget(vNNjahr, 1, 1);
    fgitter->addWidget(lNNevu, 2, 0);
    fgitter->addWidget(cNNevu, 2, 1, 1, 3);

    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(vNNjahr, &QSpinBox::textChanged, this,
            &CGasSchluesselDialog::jahrgewaehlt_slot);
    // activated fires only on a user's choice, so fuelle_betreiber() further down can add and
    // select entries without asking for a proposal during construction.
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CGasSchluesselDialog::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    fuelle_betreiber(cNNevu);
    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
}

CGasSchluesselDialog::~CGasSchluesselDialog() = default;

// fkontext is the pointer the constructor got, not a copy, so the context string must live as long
// as the dialog. A literal does.
QString CGasSchluesselDialog::tr_form(const char* text) const { return QCoreApplication::translate(fkontext, text); }

// With zeile 3 the number row is row 3, row 4 takes the spare height and the buttons go to row 5
// across four columns. Rows 0 to 2 are taken, so zeile must be at least 3; a larger value leaves
// room for rows of the derived dialog.
void CGasSchluesselDialog::ordne_an(int zeile)
{
    fgitter->addWidget(lNNnetzid, zeile, 0);
    fgitter->addWidget(vNNnetzid, zeile, 1);
    fgitter->addWidget(textzuletzt, zeile, 2);
    fgitter->addWidget(fzuletztVerwendetText, zeile, 3);
    fgitter->setRowStretch(zeile + 1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setObjectName(QStringLiteral("hboxLayout"));
    knoepfe->addStretch();
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    fgitter->addLayout(knoepfe, zeile + 2, 0, 1, 4);
}

void CGasSchluesselDialog::jahrgewaehlt_slot(const QString& as)
{
    bool zahl = false;
    const int jahr = as.toInt(&zahl);
    // Text that is no usable year leaves the present proposal standing. The window is wider than
    // the spin box's 1994 to 2050, so it holds back no year the box itself can take.
    if (as.isEmpty() || !zahl || jahr < 1990 || jahr > 2100) return;
    aktualisiere_vorschlag();
}

void CGasSchluesselDialog::netzbetreiber_slot(int aidx)
{
    // The index serves only as a guard; bilde_grundschluessel() reads the current entry from the
    // box itself.
    if (aidx < 0 || aidx >= static_cast<int>(fbetreibernummern.size())) return;
    aktualisiere_vorschlag();
}

void CGasSchluesselDialog::bearbeiter_slot() { uebernimm_bearbeiter(eAnwender); }

CGasSchluessel CGasSchluesselDialog::bilde_grundschluessel() const
{
    CGasSchluessel k;
    k.setze_jahr(vNNjahr->value());
    k.setze_evunummer(gib_betreibernummer(cNNevu));
    return k;
}

void CGasSchluesselDialog::schreibe_jahr_und_betreiber(CGasSchluessel& schluessel) const
{
    // Unlike bilde_grundschluessel(), this also changes the stored capture year although the
    // method is const, and it leaves the key's operator alone when no entry is current.
    schluessel.setze_jahr(vNNjahr->value());
    gib_sv_gas_erfassungsjahr().setze_wert(static_cast<unsigned>(vNNjahr->value()));
    const int i = cNNevu->currentIndex();
    if (i >= 0 && i < static_cast<int>(fbetreibernummern.size()))
        schluessel.setze_evunummer(fbetreibernummern[static_cast<size_t>(i)]);
}

void CGasSchluesselDialog::setze_erfassungsjahr()
{
    // If the value changes, textChanged leads through jahrgewaehlt_slot() to a fresh proposal. If
    // the box already shows that year, no signal comes and no proposal is made. A stored 0 ends up
    // as 1994.
    vNNjahr->setValue(static_cast<int>(gib_sv_gas_erfassungsjahr().gib_wert()));
}
