/*
 * Maintains the list of manufacturer names and their assignment to one equipment kind, given as a
 * flag column. The constructor sorts the names into three boxes through fuelle_listen. Each of the
 * four action slots then reads its own field, passes the rights check and the question, writes
 * through the damage database and closes the dialog. The rights check depends on the damage handed
 * in by setze_schaden, so that call has to come before the user can act.
 */
#include "damage/cnewhersteller.h"

#include "damage/csedatabase.h"
#include "damage/seitenhilfen.h"
#include "damage/ui_newhersteller.h"

#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschaden.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/cqcat.h"

#include <QMessageBox>
#include <QPushButton>

#include <set>

namespace {

// Passed in place of a flag column id to get the names regardless of the equipment kind.
constexpr int ALLE_HERSTELLER = 99999999;

// The set sorts the names and drops duplicates; without a damage database it is empty.
std::set<QString> hersteller_menge(int spalte)
{
    std::set<QString> namen;
    if (CSEDataBase* db = gib_schadensdatenbank())
        for (const CQString& name : db->gib_hersteller(spalte)) namen.insert(QString(name));
    return namen;
}

}  // namespace

// The administrator test comes first because it needs no damage; after it, a null damage or one
// without a network is refused, as there is no database id to test the right against.
bool darf_hersteller_aendern(const CSchaden* schaden)
{
    if (ist_administrator()) return true;
    if (!schaden) return false;
    const auto netz = schaden->gib_netz();
    return netz && CAclRight::bdarf_sschreiben(netz->gib_iddatenbank());
}

CNewHersteller::CNewHersteller(const int& aspalte, QWidget* parent, const char* name, bool, Qt::WindowFlags f)
    : CDialog(parent, CQString(name ? name : ""), f), fspalte(aspalte), fform(std::make_unique<Ui::ui_NewHersteller>())
{
    fform->setupUi(this);
    if (name) setObjectName(QString::fromLatin1(name));
    gib_zeilen_platz(fform->textLabel2);
    fblockiert = true;
    blockSignals(true);
    connect(fform->bNeuOk, &QPushButton::clicked, this, &CNewHersteller::new_hersteller_slot);
    connect(fform->bZuweisungOk, &QPushButton::clicked, this, &CNewHersteller::zuweisung_hersteller_slot);
    connect(fform->bAllesLoeschenOk, &QPushButton::clicked, this, &CNewHersteller::loesche_hersteller_slot);
    connect(fform->bLoeschenOk, &QPushButton::clicked, this, &CNewHersteller::loesche_eintrag_slot);
    connect(fform->bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    fuelle_listen();
    fblockiert = false;
    blockSignals(false);
}

CNewHersteller::~CNewHersteller() = default;

// Names go in as the database returns them, unlike the sorted sets behind the dialog's own boxes;
// without a database only the empty entry remains.
void CNewHersteller::fuelle_herstellerauswahl(const int& aspalte, QComboBox* abox)
{
    abox->clear();
    abox->addItem(QString());
    if (CSEDataBase* db = gib_schadensdatenbank())
        for (const CQString& name : db->gib_hersteller(aspalte)) abox->addItem(QString(name));
}

// With A and B known and only B assigned to the kind, the delete box gets A and B, the assign box
// A and the take-off box B. A name is thus never offered for an assignment it already has.
void CNewHersteller::fuelle_listen()
{
    const std::set<QString> alle = hersteller_menge(ALLE_HERSTELLER);
    const std::set<QString> zugewiesen = hersteller_menge(fspalte);
    fform->eHersteller->clear();
    fform->eAllesLoeschen->clear();
    fform->eLoeschen->clear();
    for (const QString& name : alle) {
        fform->eAllesLoeschen->fuege_eintrag_ein(CQString(name), -1);
        (zugewiesen.count(name) ? fform->eLoeschen : fform->eHersteller)->fuege_eintrag_ein(CQString(name), -1);
    }
}

bool CNewHersteller::frage(const QString& name, const QString& zeile2)
{
    return frage_ja_nein(this, QMessageBox::Question, QString(gib_programmname()),
                         tr("Soll Hersteller '%1' ").arg(name) + QLatin1Char('\n') + zeile2);
}

bool CNewHersteller::pruefe_recht()
{
    // While setze_schaden has not been called, fschaden is null and only an administrator passes.
    if (darf_hersteller_aendern(fschaden)) return true;
    const QString text = tr("Keine Berechtigung zum Ändern der Hersteller!");
    CQCat::gib_instanz()->warn(CQString(text));
    QMessageBox box(QMessageBox::Warning, QString(gib_programmname()), text, QMessageBox::NoButton, this);
    box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

void CNewHersteller::new_hersteller_slot()
{
    const QString name = fform->iHersteller->gib_text();
    // The right is tested before the question, so a user without it sees only the warning. A
    // refusal or a "no" leaves the dialog open with nothing written.
    if (!pruefe_recht() || !frage(name, tr("wirklich neu eingefügt werden ?"))) return;
    fhersteller = name;
    if (CSEDataBase* db = gib_schadensdatenbank()) db->schreibe_hersteller(CQString(name), fspalte);
    // Ends without accept(), so the caller has to look at gib_gewaehlten_hersteller and not at an
    // accepted result.
    close();
}

void CNewHersteller::zuweisung_hersteller_slot()
{
    const QString name = fform->eHersteller->currentText();
    if (!pruefe_recht() || !frage(name, tr("zu dem Betriebsmittel zugefügt werden ?"))) return;
    fhersteller = name;
    // The same database call as for a new name; here the name comes from the existing ones and
    // only this kind's column is passed.
    if (CSEDataBase* db = gib_schadensdatenbank()) db->schreibe_hersteller(CQString(name), fspalte);
    close();
}

void CNewHersteller::loesche_hersteller_slot()
{
    const QString name = fform->eAllesLoeschen->currentText();
    if (!pruefe_recht() || !frage(name, tr("gelöscht werden ?"))) return;
    // No column is passed, as the name is to go for all kinds; fhersteller stays empty.
    if (CSEDataBase* db = gib_schadensdatenbank()) db->loesche_hersteller(CQString(name));
    close();
}

void CNewHersteller::loesche_eintrag_slot()
{
    const QString name = fform->eLoeschen->currentText();
    if (!pruefe_recht() || !frage(name, tr("für dieses Betriebsmittel gelöscht werden ?"))) return;
    // The column limits the deletion to this equipment kind.
    if (CSEDataBase* db = gib_schadensdatenbank()) db->loesche_eintrag(CQString(name), fspalte);
    close();
}
