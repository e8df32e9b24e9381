// Editing slots of the user list: creating, changing and deleting users,
// passwords, remarks, sector flags, the search and the context menu.
#include "users/anwenderliste/canwenderliste.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/rechte.h"
#include "users/anwenderliste/anwenderliste_db.h"
#include "users/db/cbvdatabase.h"
#include "users/verwaltung/anwender_passwort.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

using anwenderliste::CNamen;
using anwenderliste::SBenutzerTabelle;

namespace {

QString tr_liste(const char* text)
{
    return QCoreApplication::translate("CAnwenderListe", text);
}

// Number of records with the name other than ausser_id (-1: all); -1 when
// the count fails (reported).
int zaehle_gleichnamige(const SBenutzerTabelle& t, const CQString& name, int ausser_id,
                        const char* methode)
{
    CNamen n(t);
    CQString sql = CQString("SELECT count(*) FROM %1 WHERE (%2=?)").arg(t.name, n(e_us_s_username));
    CSqlFelder werte;
    werte.binde(QString(name));
    if (ausser_id >= 0) {
        sql += CQString(" AND (%1<>?)").arg(n(e_us_r_id));
        werte.binde(ausser_id);
    }
    sql += ";";
    auto abfrage = anwenderliste::fuehre_aus(t, n, sql, werte, methode);
    if (!abfrage) return -1;
    if (!abfrage->next()) return 0;
    return abfrage->value(0).toInt();
}

// True when no record other than ausser_id has the name; otherwise the
// reason is shown (the name is taken, or the table could not be read).
bool ist_name_frei(QWidget* eltern, const SBenutzerTabelle& t, const CQString& name, int ausser_id,
                   const char* methode)
{
    const int gleichnamige = zaehle_gleichnamige(t, name, ausser_id, methode);
    if (gleichnamige < 0) {
        anwenderliste::melde_zugriffsfehler(eltern);
        return false;
    }
    if (gleichnamige == 0) return true;
    melde_warnung(eltern, gib_programmname(),
                  CQString(tr_liste("Der Anwender '%1' ist bereits vorhanden !").arg(name) +
                           "\n" + tr_liste("Bitte wählen Sie einen anderen Namen.")));
    return false;
}

// Information box with the single button "&Ok".
void zeige_info(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(tr_liste("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

bool loesche_anwender(QWidget* eltern, int id, bool gesperrt, const CQString& name)
{
    if (!ist_administrator()) return false;
    const QString titel = tr_liste("Anwender löschen");
    if (gesperrt) {
        zeige_info(eltern, titel,
                   tr_liste("Der Anwender '%1' benutzt gerade Orvesta !").arg(name) + "\n " +
                       tr_liste("Anwender darf nicht gelöscht werden !"));
        return false;
    }
    if (name == gib_anwender()) {
        zeige_info(eltern, titel,
                   tr_liste("Sie selbst sind als Orvesta Anwender '%1' angemeldet !").arg(name) +
                       "\n " + tr_liste("Anwender darf nicht gelöscht werden !"));
        return false;
    }
    QMessageBox frage(QMessageBox::Question, gib_programmname(),
                      tr_liste("Anwender '%1' endgültig löschen?").arg(name), QMessageBox::NoButton,
                      eltern);
    QPushButton* ja = frage.addButton(tr_liste("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_liste("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) return false;

    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) return false;
    CNamen n(t);
    const CQString sql = CQString("DELETE FROM %1 WHERE %2=?;").arg(t.name, n(e_us_r_id));
    CSqlFelder werte;
    werte.binde(id);
    if (!anwenderliste::fuehre_aus(t, n, sql, werte, "anwenderLoeschen")) {
        anwenderliste::melde_zugriffsfehler(eltern);
        return false;
    }
    CQCat::gib_instanz()->info(CQString(tr_liste("Anwender '%1' gelöscht").arg(name)));
    return true;
}

CAnwenderListe::SEingaben CAnwenderListe::sichere_eingaben() const
{
    SEingaben e;
    e.name = iUser->gib_text();
    e.gruppe = user_igruppe->currentText();
    e.recht = user_irecht->currentIndex();
    if (user_cabteilung) e.abteilung = user_cabteilung->currentText();
    e.anwendername = fanwendername;
    e.telefon = ftelefon;
    e.telefax = ftelefax;
    e.email = femail;
    e.hostname = fhostname;
    e.bemerkung = fbemerkung;
    e.kennwort = fkennwort;
    e.anwender_id = fanwender_id;
    e.gruppen_id = fgruppen_id;
    e.bearbeiten = fbearbeiten;
    return e;
}

void CAnwenderListe::stelle_eingaben_her(const SEingaben& e)
{
    const bool laedt = fzeile_laedt;
    fzeile_laedt = true;
    iUser->setze_text(e.name);
    user_igruppe->setCurrentIndex(user_igruppe->findText(e.gruppe, Qt::MatchExactly | Qt::MatchCaseSensitive));
    user_irecht->setCurrentIndex(e.recht);
    if (user_cabteilung) user_cabteilung->setze_aktuellen_text(e.abteilung);
    const std::pair<CLineEdit*, const CQString*> felder[] = {{fedit_langname, &e.anwendername},
                                                             {fedit_telefon, &e.telefon},
                                                             {fedit_telefax, &e.telefax},
                                                             {fedit_email, &e.email},
                                                             {fedit_bemerkung, &e.bemerkung}};
    for (const auto& [feld, wert] : felder) {
        if (feld) feld->setze_text(*wert);
    }
    fzeile_laedt = laedt;
    fanwendername = e.anwendername;
    ftelefon = e.telefon;
    ftelefax = e.telefax;
    femail = e.email;
    fhostname = e.hostname;
    fbemerkung = e.bemerkung;
    fkennwort = e.kennwort;
    fanwender_id = e.anwender_id;
    fgruppen_id = e.gruppen_id;
    setze_knoepfe(e.bearbeiten);
    // A current cell keeps the table from loading its first row on focus.
    if (flistTable->rowCount() > 0 && !flistTable->currentIndex().isValid()) {
        const int zeile = std::max(0, suche_zeile_mit_id(fanwender_id));
        const bool gesperrt = flistTable->blockSignals(true);
        flistTable->selectionModel()->setCurrentIndex(
            flistTable->model()->index(zeile, fspalte_anwender), QItemSelectionModel::NoUpdate);
        flistTable->blockSignals(gesperrt);
    }
}

bool CAnwenderListe::frage_kennwort(const CQString& name, CQString& form)
{
    const SEingaben eingaben = sichere_eingaben();
    struct SZurueck {
        CAnwenderListe* liste;
        const SEingaben& e;
        ~SZurueck() { liste->stelle_eingaben_her(e); }
    } zurueck{this, eingaben};
    Canwender_passwort dialog(this, CQString("pass"), Canwender_passwort::MODUS_SETZEN);
    dialog.cUser->setText(name);
    for (;;) {
        dialog.ePass_n->clear();
        dialog.ePass_nb->clear();
        if (dialog.exec() != QDialog::Accepted) return false;
        const QString neu = dialog.ePass_n->text();
        const QString bestaetigt = dialog.ePass_nb->text();
        dialog.ePass_n->clear();
        dialog.ePass_nb->clear();
        if (neu != bestaetigt) {
            signalton();
            melde_kritisch(this, gib_programmname(), CQString(tr("Kennworte stimmen nicht überein !")));
            continue;
        }
        if (neu.isEmpty()) {
            signalton();
            melde_kritisch(this, gib_programmname(),
                           CQString(tr("Ein leeres Kennwort ist nicht zulässig !")));
            continue;
        }
        form = erzeuge_kennwort_hash(CQString(neu));
        return true;
    }
}

void CAnwenderListe::setze_zeile_nach_schreiben(int zeile, const CQString& name)
{
    flistTable->setze_text(zeile, fspalte_gid, CQString::number(fgruppen_id));
    flistTable->setze_text(zeile, fspalte_anwender, name);
    flistTable->setze_text(zeile, fspalte_gruppe, CQString(user_igruppe->currentText()));
    flistTable->setze_text(zeile, fspalte_recht, CQString(user_irecht->currentText()));
    setze_kennwortzellen(zeile, fkennwort);
    const std::pair<int, const CQString*> puffer[] = {{fspalte_langname, &fanwendername},
                                                      {fspalte_telefon, &ftelefon},
                                                      {fspalte_telefax, &ftelefax},
                                                      {fspalte_email, &femail},
                                                      {fspalte_hostname, &fhostname}};
    for (const auto& [spalte, wert] : puffer) {
        if (spalte >= 0) flistTable->setze_text(zeile, spalte, *wert);
    }
    if (fspalte_abteilung >= 0 && user_cabteilung)
        flistTable->setze_text(zeile, fspalte_abteilung, CQString(user_cabteilung->currentText()));
    if (fspalte_bemerkung >= 0) {
        flistTable->setze_text(zeile, fspalte_bemerkung, fbemerkung);
        if (QTableWidgetItem* zelle = flistTable->item(zeile, fspalte_bemerkung))
            zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
    }
}

void CAnwenderListe::addEntry()
{
    if (!darf_verwalten()) return;
    const CQString name = iUser->gib_text();
    if (name.isEmpty()) return;
    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) return;

    if (!ist_name_frei(this, t, name, -1, "addEntry")) return;
    // A new user always gets a password.
    CQString kennwort;
    if (!frage_kennwort(name, kennwort)) return;

    CNamen n(t);
    const CQString idspalte = n(e_us_r_id);
    anwenderliste::CTransaktion transaktion(t.verbindung);
    // Checked again inside the transaction: another workstation may have
    // added the name meanwhile.
    if (!ist_name_frei(this, t, name, -1, "addEntry")) return;
    int id = fanwender_id;
    bool einfuegen = false;
    if (!n.ok()) {
        anwenderliste::melde_zugriffsfehler(this);
        return;
    }
    if (!t.verbindung->NeuerDatensatz(t.name, idspalte, id, einfuegen).isEmpty()) return;
    fanwender_id = id;

    for (const anwenderliste::SGruppe& gruppe : anwenderliste::gib_gruppen()) {
        if (gruppe.name == user_igruppe->currentText()) {
            fgruppen_id = gruppe.id;
            break;
        }
    }
    const CQString recht = recht_kennung(user_irecht->currentIndex());

    CSqlFelder f;
    if (einfuegen) f.binde(id);
    schreibe_feld_int(einfuegen, f, n(e_us_g_ggid), fgruppen_id);
    t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_username), 0, name);
    t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_right), 0, recht);
    const CQString kennwortspalte = n(e_us_s_kennwort);
    f.setze_geheime_spalte(kennwortspalte);
    f.haenge_spalte_an(kennwortspalte);
    haenge_wert_an(einfuegen, f, CQString("?"), QVariant(QString(kennwort)), CQString("'****'"));
    if (fspalte_langname >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_userlang), 0, fanwendername);
    if (fspalte_abteilung >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_abteilung), 0,
                                         CQString(user_cabteilung->currentText()));
    if (fspalte_telefon >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_telefon), 0, ftelefon);
    if (fspalte_telefax >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_telefax), 0, ftelefax);
    if (fspalte_email >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_email), 0, femail);
    if (fspalte_hostname >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_hostname), 0, fhostname);
    const unsigned modus = gib_app_modus();
    for (unsigned m = 0; m < 5; ++m) schreibe_feld_bool(einfuegen, f, n(BV_MODUL_SPALTEN[m]), m == modus);
    if (fspalte_bemerkung >= 0)
        t.verbindung->schreibe_feld_text(einfuegen, f, n(e_us_s_bemerkung), 0, fbemerkung);

    CQString sql;
    if (einfuegen) {
        sql = CQString("INSERT INTO %1 (%2").arg(t.name, idspalte) + f.spalten() + ") VALUES (?" +
              f.werte() + ");";
    } else {
        sql = CQString("UPDATE %1 SET ").arg(t.name) + f.spalten().mid(1) +
              CQString(" WHERE %1=?;").arg(idspalte);
        f.binde(id);
    }
    if (!anwenderliste::fuehre_aus(t, n, sql, f, "addEntry") || !transaktion.bestaetige()) {
        // Without a transaction the bare record is removed again.
        if (!transaktion.ist_offen() && !einfuegen) {
            CSqlFelder werte;
            werte.binde(id);
            anwenderliste::fuehre_aus(t, n, CQString("DELETE FROM %1 WHERE %2=?;").arg(t.name, idspalte),
                                      werte, "addEntry");
        }
        anwenderliste::melde_zugriffsfehler(this);
        return;
    }
    fkennwort = kennwort;

    const int zeile = flistTable->rowCount();
    blockiere_signale(true);
    flistTable->setNumRows(zeile + 1);
    flistTable->setze_text(zeile, 0, CQString::number(id));
    setze_zeile_nach_schreiben(zeile, name);
    if (fspalte_sektor >= 0) {
        for (unsigned m = 0; m < 5; ++m) {
            auto* zelle = new QTableWidgetItem(QString());
            zelle->setFlags((zelle->flags() & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable);
            zelle->setCheckState(m == modus ? Qt::Checked : Qt::Unchecked);
            flistTable->setItem(zeile, fspalte_sektor + static_cast<int>(m), zelle);
        }
    }
    blockiere_signale(false);
    waehle_zeile(zeile, true, true);
    setze_knoepfe(true);
}

void CAnwenderListe::action_slot()
{
    changeEntry();
}

void CAnwenderListe::changeEntry()
{
    if (!darf_verwalten() || fanwender_id == -1 || fgruppen_id == -1) return;
    const CQString name = iUser->gib_text();
    if (name.isEmpty()) return;
    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) return;

    anwenderliste::CTransaktion transaktion(t.verbindung);
    if (!ist_name_frei(this, t, name, fanwender_id, "changeEntry")) return;
    CNamen n(t);
    CSqlFelder f;
    schreibe_feld_int(false, f, n(e_us_g_ggid), fgruppen_id);
    t.verbindung->schreibe_feld_text(false, f, n(e_us_s_username), 0, name);
    t.verbindung->schreibe_feld_text(false, f, n(e_us_s_right), 0,
                                     recht_kennung(user_irecht->currentIndex()));
    if (fspalte_langname >= 0)
        t.verbindung->schreibe_feld_text(false, f, n(e_us_s_userlang), 0, fanwendername);
    if (fspalte_abteilung >= 0)
        t.verbindung->schreibe_feld_text(false, f, n(e_us_s_abteilung), 0,
                                         CQString(user_cabteilung->currentText()));
    if (fspalte_telefon >= 0) t.verbindung->schreibe_feld_text(false, f, n(e_us_s_telefon), 0, ftelefon);
    if (fspalte_telefax >= 0) t.verbindung->schreibe_feld_text(false, f, n(e_us_s_telefax), 0, ftelefax);
    if (fspalte_email >= 0) t.verbindung->schreibe_feld_text(false, f, n(e_us_s_email), 0, femail);
    if (fspalte_hostname >= 0)
        t.verbindung->schreibe_feld_text(false, f, n(e_us_s_hostname), 0, fhostname);
    if (fspalte_bemerkung >= 0)
        t.verbindung->schreibe_feld_text(false, f, n(e_us_s_bemerkung), 0, fbemerkung);
    const CQString sql = CQString("UPDATE %1 SET ").arg(t.name) + f.spalten().mid(1) +
                         CQString(" WHERE %1=?;").arg(n(e_us_r_id));
    f.binde(fanwender_id);
    if (!anwenderliste::fuehre_aus(t, n, sql, f, "changeEntry") || !transaktion.bestaetige()) {
        anwenderliste::melde_zugriffsfehler(this);
        return;
    }

    hebe_markierung_auf();
    const int zeile = suche_zeile_mit_id(fanwender_id);
    if (zeile < 0) return;
    setze_zeile_nach_schreiben(zeile, name);
    waehle_zeile(zeile, true, true);
    setze_knoepfe(true);
}

void CAnwenderListe::changeKennwort()
{
    if (!darf_verwalten()) return;
    const CQString name = iUser->gib_text();
    if (name.isEmpty()) {
        signalton();
        return;
    }
    CQString form;
    if (!frage_kennwort(name, form)) return;
    if (!fbearbeiten) {
        fkennwort = form;
        return;
    }
    // The password goes to the user the dialog named: typing a listed name
    // selects that user's row without loading it.
    int zeile = -1;
    for (int r = 0; r < flistTable->rowCount() && zeile < 0; ++r) {
        if (flistTable->gib_zellen_text(r, fspalte_anwender) == name) zeile = r;
    }
    if (zeile < 0) return;
    const int id = flistTable->gib_zellen_text(zeile, 0).toInt();
    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) return;
    CNamen n(t);
    const CQString spalte = n(e_us_s_kennwort);
    CSqlFelder f;
    f.setze_geheime_spalte(spalte);
    f.haenge_spalte_an(spalte);
    haenge_wert_an(false, f, CQString("?"), QVariant(QString(form)), CQString("'****'"));
    const CQString sql = CQString("UPDATE %1 SET ").arg(t.name) + f.spalten().mid(1) +
                         CQString(" WHERE %1=?;").arg(n(e_us_r_id));
    f.binde(id);
    if (!anwenderliste::fuehre_aus(t, n, sql, f, "changeKennwort")) {
        // The stored password is unchanged: so are the list and the loaded user.
        anwenderliste::melde_zugriffsfehler(gib_hauptwidget(), CQString(tr("Kennwort ändern")));
        return;
    }
    if (id == fanwender_id) fkennwort = form;
    setze_kennwortzellen(zeile, form);
}

int CAnwenderListe::suche_zeile_mit_id(int id) const
{
    const CQString text = CQString::number(id);
    for (int r = 0; r < flistTable->rowCount(); ++r) {
        if (flistTable->gib_zellen_text(r, 0) == text) return r;
    }
    return -1;
}

int CAnwenderListe::erste_markierte_zeile() const
{
    for (int r = 0; r < flistTable->rowCount(); ++r) {
        if (flistTable->ist_zeile_gewaehlt(r, false)) return r;
    }
    return -1;
}

void CAnwenderListe::deleteEntry()
{
    if (!darf_verwalten() || fanwender_id == -1 || fgruppen_id == -1) return;
    const int zeile = suche_zeile_mit_id(fanwender_id);
    if (zeile < 0) return;
    loesche_zeile(zeile, fanwender_id);
}

void CAnwenderListe::DeleteItem()
{
    if (!darf_verwalten() || !flistTable) return;
    const int zeile = erste_markierte_zeile();
    if (zeile < 0) return;
    loesche_zeile(zeile, flistTable->gib_zellen_text(zeile, 0).toInt());
}

void CAnwenderListe::loesche_zeile(int zeile, int id)
{
    const bool gesperrt = flistTable->gib_zellen_text(zeile, fspalte_lock) == QLatin1String("X");
    const SEingaben eingaben = sichere_eingaben();
    const bool geloescht =
        loesche_anwender(this, id, gesperrt, flistTable->gib_zellen_text(zeile, fspalte_anwender));
    stelle_eingaben_her(eingaben);
    if (!geloescht) return;
    flistTable->removeRow(zeile);
    fanwender.clear();
    iUser->setze_text(CQString());
    fsuch_anwender->setze_text(CQString());
}

void CAnwenderListe::WertGeaendert(int arow, int acol)
{
    if (!flistTable || fspalte_sektor < 0) return;
    if (acol < fspalte_sektor || acol >= fspalte_sektor + 5) return;
    QTableWidgetItem* zelle = flistTable->item(arow, acol);
    if (!zelle) return;
    const int gid = flistTable->gib_zellen_text(arow, fspalte_gid).toInt();
    const int id = flistTable->gib_zellen_text(arow, 0).toInt();
    const bool wert = zelle->checkState() == Qt::Checked;
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("WertGeaendert: Zeile %1 Spalte %2 Wert %3")
                                             .arg(arow)
                                             .arg(acol)
                                             .arg(wert ? 1 : 0)));
    if (!darf_verwalten()) {
        const bool gesperrt = flistTable->blockSignals(true);
        zelle->setCheckState(wert ? Qt::Unchecked : Qt::Checked);
        flistTable->blockSignals(gesperrt);
        return;
    }
    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) return;
    CNamen n(t);
    CSqlFelder f;
    schreibe_feld_int(false, f, n(e_us_g_ggid), gid);
    schreibe_feld_bool(false, f, n(BV_MODUL_SPALTEN[acol - fspalte_sektor]), wert);
    const CQString sql = CQString("UPDATE %1 SET ").arg(t.name) + f.spalten().mid(1) +
                         CQString(" WHERE (%1=?);").arg(n(e_us_r_id));
    f.binde(id);
    if (!anwenderliste::fuehre_aus(t, n, sql, f, "WertGeaendert"))
        anwenderliste::melde_zugriffsfehler(this);
}

void CAnwenderListe::EditBemerkung()
{
    if (!darf_verwalten() || !flistTable || fspalte_bemerkung < 0) return;
    const int zeile = erste_markierte_zeile();
    if (zeile < 0) return;
    SBenutzerTabelle t;
    if (!anwenderliste::gib_benutzertabelle(t)) return;
    const int grenze = t.tabelle->gib_groesse(
        e_us_s_bemerkung, t.verbindung->gib_standardlaenge(t.tabelle->gib_datentyp(e_us_s_bemerkung)));
    const int id = flistTable->gib_zellen_text(zeile, 0).toInt();
    const CQString bemerkung = flistTable->gib_zellen_text(zeile, fspalte_bemerkung);
    const CQString name = flistTable->gib_zellen_text(zeile, fspalte_anwender);

    CEingabeString dialog(this, CQString(), true);
    dialog.setWindowTitle(tr("Editieren der Bemerkung"));
    dialog.textLabel1->setText(tr("Anwender %1").arg(name));
    // Without a positive limit the remark is not cut.
    dialog.textLabel2->setText(
        grenze > 0 ? tr("maximal %1 Zeichen (wird beim Speichern abgeschnitten)").arg(grenze)
                   : QString());
    dialog.lineEdit->setze_text(bemerkung);
    const SEingaben eingaben = sichere_eingaben();
    const int antwort = dialog.exec();
    stelle_eingaben_her(eingaben);
    if (antwort != QDialog::Accepted) return;
    QString text = dialog.lineEdit->gib_text();
    if (grenze > 0 && text.size() > grenze) text.truncate(grenze);
    flistTable->setze_text(zeile, fspalte_bemerkung, CQString(text));

    CNamen n(t);
    CSqlFelder f;
    t.verbindung->schreibe_feld_text(false, f, n(e_us_s_bemerkung), grenze, CQString(text));
    const CQString sql = CQString("UPDATE %1 SET ").arg(t.name) + f.spalten().mid(1) +
                         CQString(" WHERE %1=?;").arg(n(e_us_r_id));
    f.binde(id);
    if (!anwenderliste::fuehre_aus(t, n, sql, f, "EditBemerkung")) {
        anwenderliste::melde_zugriffsfehler(gib_hauptwidget());
        return;
    }
    // The loaded user keeps the new remark, so that "Ändern" does not write
    // the old one back.
    if (id == fanwender_id) {
        fbemerkung = CQString(text);
        if (fedit_bemerkung) {
            const bool laedt = fzeile_laedt;
            fzeile_laedt = true;
            fedit_bemerkung->setze_text(fbemerkung);
            fzeile_laedt = laedt;
        }
    }
}

void CAnwenderListe::findEntries()
{
    hebe_markierung_auf();
    struct SKriterium {
        QCheckBox* box;
        int spalte;
        QString wert;
    };
    std::vector<SKriterium> kriterien;
    auto nimm = [&](QCheckBox* box, int spalte, const QString& wert) {
        if (box && spalte >= 0 && box->isChecked()) kriterien.push_back({box, spalte, wert});
    };
    nimm(fcheck_anwender, fspalte_anwender, fsuch_anwender->gib_text());
    nimm(fcheck_gruppe, fspalte_gruppe, user_sgruppe->currentText());
    nimm(fcheck_recht, fspalte_recht, user_srecht->currentText());
    nimm(fcheck_langname, fspalte_langname, fsuch_langname ? fsuch_langname->gib_text() : QString());
    nimm(fcheck_abteilung, fspalte_abteilung,
         user_sabteilung ? user_sabteilung->currentText() : QString());
    nimm(fcheck_telefon, fspalte_telefon, fsuch_telefon ? fsuch_telefon->gib_text() : QString());
    nimm(fcheck_telefax, fspalte_telefax, fsuch_telefax ? fsuch_telefax->gib_text() : QString());
    nimm(fcheck_email, fspalte_email, fsuch_email ? fsuch_email->gib_text() : QString());
    nimm(fcheck_hostname, fspalte_hostname, fsuch_hostname ? fsuch_hostname->gib_text() : QString());
    if (kriterien.empty()) return;

    flistTable->setSelectionMode(QAbstractItemView::MultiSelection);
    fmarkierung_laeuft = true;
    bool erste = true;
    for (int r = 0; r < flistTable->rowCount(); ++r) {
        bool passt = true;
        for (const SKriterium& k : kriterien) {
            if (!flistTable->gib_zellen_text(r, k.spalte).contains(k.wert, Qt::CaseSensitive)) {
                passt = false;
                break;
            }
        }
        if (!passt) continue;
        waehle_zeile(r, erste, false);
        erste = false;
    }
    fmarkierung_laeuft = false;
    flistTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gehe_zu_treffer(true);
}

void CAnwenderListe::changeGroup(int index)
{
    if (fzeile_laedt) return;
    if (index >= 0 && index < fgruppen_ids.size()) fgruppen_id = fgruppen_ids.at(index);
    const CQString name = iUser->gib_text();
    if (name.isEmpty()) {
        fkennwort.clear();
        setze_knoepfe(false);
        return;
    }
    folge_namen(name);
}

void CAnwenderListe::changeAbteilung(int)
{
    if (fzeile_laedt || !user_cabteilung) return;
    fabteilung = user_cabteilung->currentText();
}

void CAnwenderListe::changeAbteilungText()
{
    if (!user_cabteilung) return;
    fabteilung = user_cabteilung->currentText();
    ergaenze_abteilung(fabteilung);
}

void CAnwenderListe::ZelleGewechselt(int arowc, int acolc, int, int)
{
    if (fmarkierung_laeuft || !flistTable) return;
    CQCat::gib_instanz()->debug(
        CQString(QStringLiteral("ZelleGewechselt: Zeile %1 Spalte %2").arg(arowc).arg(acolc)));
    lade_zeile(arowc);
    if (acolc >= 1) QCoreApplication::postEvent(this, new CMainWindowEvent(arowc));
}

void CAnwenderListe::table_mouseReleaseEvent()
{
    if (!flistTable) return;
    const CQString name = flistTable->gib_zellen_text(flistTable->currentRow(), fspalte_anwender);
    CQMenu menue(flistTable);
    auto* loeschen = new CAction(gib_icon_minicross(), tr("'%1' Löschen").arg(name), &menue);
    loeschen->setStatusTip(tr("Löschen Rechte-Eintrag"));
    connect(loeschen, &QAction::triggered, this, &CAnwenderListe::DeleteItem);
    auto* bemerkung = new CAction(tr("Bemerkung bearbeiten"), &menue);
    connect(bemerkung, &QAction::triggered, this, &CAnwenderListe::EditBemerkung);
    auto* beenden = new CAction(tr("Beenden"), &menue);
    beenden->setStatusTip(tr("Auswahl beenden"));
    const bool verwalten = darf_verwalten();
    loeschen->setEnabled(verwalten);
    bemerkung->setEnabled(verwalten && fspalte_bemerkung >= 0);
    menue.addAction(loeschen);
    menue.addAction(bemerkung);
    menue.addAction(beenden);
    menue.exec(QCursor::pos());
}
