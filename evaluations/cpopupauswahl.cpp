/*
 * Runs an input field for one catalogue code, in which the text of flineEdit decides and the
 * button shows the short text for it. Attaching a catalogue through haenge_an fills the menu and
 * fschluesselliste together, so a leaf's menu id is the index of its code. Typing, setText, clear
 * and a menu choice that alters the text meet in pruefetext_slot through textChanged; it checks
 * the text, updates button and fschluessel and reports through melde. Signal blockers sit on the
 * field itself, so they silence the report but not this inner path. Lock, restriction and
 * mandatory mode set flags that pruefe_anzeige turns into a verdict and a colour.
 */
#include "evaluations/cpopupauswahl.h"

#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/guihilfen.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <ostream>

ORV_KLASSE_DEF(CPopupAuswahl, CObjekt)
ORV_KLASSE_DEF(CPopupAuswahl::CValidator, CObjekt)

namespace {

enum Farbe { weiss, pflicht, nicht_vdn };

// With the prefix "12" the code "12.3" matches and "1.2" does not. An empty prefix is passed over,
// since startsWith answers true for it and would exclude the whole catalogue.
bool beginnt_mit_einem(const CQString& code, const std::set<CQString>& praefixe)
{
    for (const CQString& praefix : praefixe)
        if (!praefix.isEmpty() && code.startsWith(praefix, Qt::CaseSensitive)) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Validator

CPopupAuswahl::CValidator::CValidator(const QList<CQString>& schluessel, CPopupAuswahl* feld)
    : QValidator(feld), fschluessel(schluessel)
{
}

CPopupAuswahl::CValidator::~CValidator() = default;

void CPopupAuswahl::CValidator::ausgabe(std::ostream& os) const
{
    os << "CPopupAuswahl::CValidator " << fschluessel.size();
}

// With the candidates "10" and "10.1", the text "10" is Acceptable, "1" and the empty text are
// Intermediate and "2" is Invalid. The set branch returns before the tone, so a restricted field
// rejects silently here.
QValidator::State CPopupAuswahl::CValidator::validate(QString& text, int&) const
{
    State ergebnis = Invalid;
    auto pruefe = [&](const QString& kandidat) {
        if (kandidat.startsWith(text, Qt::CaseSensitive)) ergebnis = Intermediate;
        return ergebnis == Intermediate && kandidat == text;
    };
    if (fmengenmodus) {
        for (const CQString& kandidat : fmenge)
            if (pruefe(kandidat)) return Acceptable;
        return ergebnis;
    }
    for (const CQString& kandidat : fschluessel)
        if (pruefe(kandidat)) return Acceptable;
    if (ergebnis == Invalid && fsignalton) signalton();
    return ergebnis;
}

QValidator::State CPopupAuswahl::CValidator::pruefe_still(const QString& text, int pos)
{
    fsignalton = false;
    // validate takes its text by non-const reference, so it gets a copy.
    QString kopie = text;
    const State ergebnis = validate(kopie, pos);
    fsignalton = true;
    return ergebnis;
}

void CPopupAuswahl::CValidator::setze_menge(const std::set<CQString>& menge)
{
    if (menge.empty()) {
        // fmenge keeps its old codes, but validate does not read them outside set mode.
        fmengenmodus = false;
        return;
    }
    fmengenmodus = true;
    fmenge = menge;
}

CVariableSteuer<EBool>& gib_sv_popupauswahl_gesperrt_wenn_inaktiv()
{
    // Created on the first call and never deleted, so the reference stays valid until the program
    // ends. The field's constructor reads the value once; a later change reaches only fields built
    // afterwards.
    static auto* variable = new CVariableSteuer<EBool>("/Allgemein/Popupauswahl_gesperrt_wenn_inaktiv", E_NEIN, "", "");
    return *variable;
}

// ---------------------------------------------------------------------------
// Field

CPopupAuswahl::CPopupAuswahl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags),
      fgesperrt_wenn_inaktiv(gib_sv_popupauswahl_gesperrt_wenn_inaktiv().gib_wert() == E_JA)
{
    flayout = new QGridLayout(this);
    flayout->setContentsMargins(0, 0, 0, 0);

    flineEdit = new CLineEdit(this, CQString("flineEdit"));
    flineEdit->setObjectName(QStringLiteral("flineEdit"));
    // Codes keep their points.
    flineEdit->setze_dezimalpunkt_lassen(true);
    flineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    flineEdit->setMinimumSize(80, 0);
    flineEdit->setMaximumSize(80, 32767);
    flayout->addWidget(flineEdit, 0, 0);

    fauswahlButton = new CPushButton(this, CQString("fauswahlButton"));
    fauswahlButton->setObjectName(QStringLiteral("fauswahlButton"));
    // Ignored keeps a long short text from widening the form; the stretch gives the button the
    // width left over by the fixed 80 pixels of the edit.
    QSizePolicy knopf_politik(QSizePolicy::Ignored, QSizePolicy::Fixed);
    knopf_politik.setHorizontalStretch(1);
    fauswahlButton->setSizePolicy(knopf_politik);
    fauswahlButton->setFocusPolicy(Qt::NoFocus);
    flayout->addWidget(fauswahlButton, 0, 1);

    // textChanged also comes for setText and clear calls made by this class, which is how those
    // calls update button and fschluessel. editingFinished comes on Return or loss of focus and
    // deals with incomplete input.
    connect(flineEdit, &QLineEdit::textChanged, this, &CPopupAuswahl::textChanged_slot);
    connect(flineEdit, &QLineEdit::editingFinished, this, &CPopupAuswahl::edit_lostfocus_slot);
    setFocusProxy(flineEdit);

    fmenue = new CQMenu(this);
    fauswahlButton->setMenu(fmenue);
    connect(fmenue, &CQMenu::cactivated, this, &CPopupAuswahl::popup_activated_slot);

    feingabeinterface = new CPopupAuswahlInterface(this);
}

CPopupAuswahl::~CPopupAuswahl()
{
    // The restricted menu needs no delete here: it is a child of the field and goes with the other
    // children.
    delete fmenue;
    fmenue = nullptr;
    delete feingabeinterface;
    feingabeinterface = nullptr;
}

void CPopupAuswahl::ausgabe(std::ostream& os) const
{
    os << "CPopupAuswahl " << gib_text().toStdString();
}

void CPopupAuswahl::setze_infobasis(CInfoBasisInterface* infobasis)
{
    haenge_an(infobasis, CQString(), {});
}

void CPopupAuswahl::setze_infobasis_unter(CInfoBasisInterface* infobasis, const CQString& wurzel)
{
    haenge_an(infobasis, wurzel, {});
}

void CPopupAuswahl::setze_infobasis_ohne(CInfoBasisInterface* infobasis, const std::set<CQString>& praefixe)
{
    haenge_an(infobasis, CQString(), praefixe);
}

// The order matters: menu and code list are emptied first, baue_menue fills both, and the
// validator comes last because it copies the finished list. A restriction ends here, since the new
// validator starts in list mode.
void CPopupAuswahl::haenge_an(CInfoBasisInterface* infobasis, const CQString& wurzel,
                              const std::set<CQString>& praefixe)
{
    finfobasis = infobasis;
    // A fresh menu and code list: no code of an earlier catalogue stays
    // acceptable, and every id the button can show indexes the new list.
    for (CQMenu* unter : fmenue->findChildren<CQMenu*>(QString(), Qt::FindDirectChildrenOnly))
        unter->deleteLater();
    ::leere_menue(fmenue);
    fschluesselliste.clear();
    if (fmenue_eingeschraenkt) {
        fmenue_eingeschraenkt->deleteLater();
        fmenue_eingeschraenkt = nullptr;
    }
    fauswahlButton->setMenu(fmenue);
    feingeschraenkt = false;

    if (finfobasis) baue_menue(fmenue, finfobasis->gib_kinder_langtext(wurzel), praefixe);

    // The new validator is installed before the old one is deleted, so the edit is not left with a
    // dangling pointer.
    CValidator* alt = fvalidator;
    fvalidator = new CValidator(fschluesselliste, this);
    flineEdit->setze_validator(fvalidator);
    delete alt;

    if (!flineEdit->text().isEmpty()) {
        if (pruefe_text(flineEdit->text()) == QValidator::Acceptable) {
            // An unchanged code is not reported again: forms attach while
            // they handle a report, and would be re-entered.
            if (fschluessel == flineEdit->text()) {
                const QSignalBlocker sperre(this);
                pruefetext_slot();
            } else {
                pruefetext_slot();
            }
        } else {
            // clear still runs pruefetext_slot, which resets button and fschluessel; only the
            // report is held back.
            const QSignalBlocker sperre(this);
            flineEdit->clear();
        }
    }
}

// Walks the catalogue depth first. An entry with children becomes a submenu and its own code is
// not added to the list, so only leaves can be chosen or pass the list check. An excluded code
// takes its whole branch with it. The recursion ends where there are no children, so the catalogue
// must be free of cycles.
void CPopupAuswahl::baue_menue(CQMenu* menue, const CInfoPaarListe& eintraege,
                               const std::set<CQString>& praefixe)
{
    for (const CInfoPaar& eintrag : eintraege) {
        if (beginnt_mit_einem(eintrag.first, praefixe)) continue;
        const CInfoPaarListe unter = finfobasis->gib_kinder_langtext(eintrag.first);
        if (!unter.empty()) {
            auto* untermenue = new CQMenu(menue);
            connect(untermenue, &CQMenu::cactivated, this, &CPopupAuswahl::popup_activated_slot);
            fuege_eintrag_ein(menue, QString(eintrag.second), untermenue, fschluesselliste.size());
            baue_menue(untermenue, unter, praefixe);
        } else {
            // The id is the list size before the append, hence the index of this code. For a group
            // with leaves A1 and A2 followed by B, the ids are 0, 1 and 2; appending first would
            // shift them by one.
            fuege_eintrag_ein(menue, QString(eintrag.second), fschluesselliste.size());
            fschluesselliste.append(eintrag.first);
        }
    }
}

// Takes an entry when its own code or that of a direct child is in the set. Leaves are appended to
// the same fschluesselliste, so the ids of the full menu stay valid: after 50 catalogue codes the
// first restricted leaf gets id 50. The list grows with each restriction until haenge_an empties
// it.
void CPopupAuswahl::baue_eingeschraenkt(CQMenu* menue, const CInfoPaarListe& eintraege,
                                        const std::set<CQString>& menge)
{
    for (const CInfoPaar& eintrag : eintraege) {
        const CInfoPaarListe unter = finfobasis->gib_kinder_langtext(eintrag.first);
        bool nehmen = menge.count(eintrag.first) != 0;
        for (auto it = unter.begin(); !nehmen && it != unter.end(); ++it)
            nehmen = menge.count(it->first) != 0;
        if (!nehmen) continue;
        if (!unter.empty()) {
            auto* untermenue = new CQMenu(menue);
            connect(untermenue, &CQMenu::cactivated, this, &CPopupAuswahl::popup_activated_slot);
            fuege_eintrag_ein(menue, QString(eintrag.second), untermenue, fschluesselliste.size());
            baue_eingeschraenkt(untermenue, unter, menge);
        } else {
            fuege_eintrag_ein(menue, QString(eintrag.second), fschluesselliste.size());
            fschluesselliste.append(eintrag.first);
        }
    }
}

// Only the menu is emptied; the code list and the validator stay, so typed codes are still
// accepted.
void CPopupAuswahl::leere_menue()
{
    ::leere_menue(fmenue);
}

QValidator::State CPopupAuswahl::pruefe_text(const QString& text)
{
    // Before the first attachment there is no validator and no text counts as valid.
    if (!fvalidator) return QValidator::Invalid;
    return fvalidator->pruefe_still(text, text.size());
}

void CPopupAuswahl::faerbe(int art)
{
    switch (art) {
    case pflicht:
        flineEdit->faerbe_hintergrund(gib_sv_farbe_pflichteintrag().gib_qcolor());
        break;
    case nicht_vdn:
        flineEdit->faerbe_hintergrund(gib_sv_farbe_nichtvdn().gib_qcolor());
        break;
    default:
        flineEdit->faerbe_hintergrund(Qt::white);
        break;
    }
}

void CPopupAuswahl::setze_text(const CQString& code)
{
    if (!finfobasis) {
        CQCat::gib_instanz()->error("CPopupAuswahl: Es wurde keine InfoBasis uebergeben!");
        return;
    }
    const QSignalBlocker sperre(this);
    // Set before setText, because that call runs pruefetext_slot at once, which may replace or
    // clear fschluessel. In free mode an unknown code stays in the edit.
    fschluessel = code;
    if (flineEdit->text() != code) flineEdit->setText(code);
}

CQString CPopupAuswahl::gib_text() const
{
    return flineEdit->gib_text();
}

void CPopupAuswahl::leere_auswahl()
{
    const QSignalBlocker sperre(this);
    flineEdit->clear();
    fschluessel.clear();
    // Without this, the next unlocking would bring the cleared value back.
    fgemerkter_text.clear();
}

void CPopupAuswahl::setze_beschreibung(const CQString& text)
{
    fbeschreibung = text;
    fauswahlButton->setText(text);
}

bool CPopupAuswahl::setze_eingabemodus(const bool& pflichtmodus)
{
    // The reset comes first because it sets fpflichtfeld to false and lifts a restriction; the new
    // mode would be lost the other way round.
    setze_zurueck(true);
    if (!feingabemodus_fest) fpflichtfeld = pflichtmodus;
    return pruefe_anzeige();
}

void CPopupAuswahl::Pflichteintrag(const CQString& text)
{
    // An empty text therefore ends an earlier mandate: the field is reset and, unless it is fixed,
    // enabled. A text that is not accepted leaves it unlocked too.
    setze_zurueck(true);
    if (text.isEmpty()) return;
    const QSignalBlocker sperre(this);
    if (uebernimm_schluessel(text))
        setze_gesperrt(true, false);
    else
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("Pflichteintrag: Text nicht vorhanden. ") + text));
}

void CPopupAuswahl::setze_gesperrt(const bool& gesperrt, bool verbergen)
{
    // Locking takes effect even on a fixed field; only unlocking is held back by ffest.
    if (gesperrt || !ffest) {
        fauswahlButton->setEnabled(!gesperrt);
        flineEdit->setze_aktiv(!gesperrt);
    }
    // Hiding and restoring the value follow a rule, not an input: they are
    // not reported, so the record keeps its value.
    if (gesperrt && verbergen && fuebernahme_erlaubt) {
        const CQString text = flineEdit->gib_text();
        if (!text.isEmpty()) {
            fgemerkter_text = text;
            const QSignalBlocker sperre(this);
            flineEdit->clear();
        }
    }
    if (!gesperrt) {
        if (!fgemerkter_text.isEmpty() && fuebernahme_erlaubt) {
            const QSignalBlocker sperre(this);
            flineEdit->setText(fgemerkter_text);
        }
        pruefe_anzeige();
    }
    if (fnicht_vdn) faerbe(nicht_vdn);
}

void CPopupAuswahl::schraenke_ein(const std::set<CQString>& menge, bool zuruecksetzen)
{
    if (!fvalidator) return;
    // The restriction is not lifted here, as it is replaced below.
    if (zuruecksetzen) setze_zurueck(false);
    if (fmenue_eingeschraenkt) {
        // The old menu may be the one whose choice led here.
        fmenue_eingeschraenkt->deleteLater();
        fmenue_eingeschraenkt = nullptr;
    }
    if (menge.empty()) {
        feingeschraenkt = false;
        if (!feingabemodus_fest) fpflichtfeld = false;
        fauswahlButton->setMenu(fmenue);
        fvalidator->setze_menge(menge);
    } else {
        feingeschraenkt = true;
        if (!feingabemodus_fest) fpflichtfeld = true;
        // The set must be in place before pruefe_text below, which would otherwise still check
        // against the old candidates.
        fvalidator->setze_menge(menge);
        fmenue_eingeschraenkt = new CQMenu(this);
        if (finfobasis) baue_eingeschraenkt(fmenue_eingeschraenkt, finfobasis->gib_kinder_langtext(CQString()), menge);
        fauswahlButton->setMenu(fmenue_eingeschraenkt);
        connect(fmenue_eingeschraenkt, &CQMenu::cactivated, this, &CPopupAuswahl::popup_activated_slot);
        if (pruefe_text(flineEdit->text()) != QValidator::Acceptable) {
            const QSignalBlocker sperre(this);
            flineEdit->clear();
        }
    }
    pruefe_anzeige();
}

void CPopupAuswahl::setze_zurueck(bool aufheben)
{
    // The current code is kept so that a later setze_gesperrt(false, ...) can put it back.
    if (!fschluessel.isEmpty()) fgemerkter_text = fschluessel;
    if (!fnicht_vdn) faerbe(weiss);
    if (!ffest) {
        fauswahlButton->setEnabled(true);
        flineEdit->setze_aktiv(true);
    }
    if (!feingabemodus_fest) fpflichtfeld = false;
    // Passing false stops the two methods from calling each other again.
    if (aufheben && feingeschraenkt) schraenke_ein({}, false);
}

void CPopupAuswahl::setze_aktiv(bool aktiv)
{
    fuebernahme_erlaubt = aktiv;
    flineEdit->setze_aktiv(aktiv);
    // With the setting off, the button stays usable and the menu can be opened, but
    // uebernimm_schluessel refuses the choice because fuebernahme_erlaubt is false.
    fauswahlButton->setEnabled(fgesperrt_wenn_inaktiv ? aktiv : true);
    if (fnicht_vdn) faerbe(nicht_vdn);
}

bool CPopupAuswahl::ist_knopf_aktiv() const
{
    return fauswahlButton->isEnabled();
}

// The code comes by value on purpose of safety in the call chain: a receiver of the report may
// attach a catalogue anew and so empty fschluesselliste, from which the menu slot takes it.
// Intermediate is not enough; the code must be complete.
bool CPopupAuswahl::uebernimm_schluessel(CQString code)
{
    if (!fvalidator || pruefe_text(code) != QValidator::Acceptable) return false;
    if (!fuebernahme_erlaubt) return false;
    // Needed when the edit already holds this code: then setText is skipped, no textChanged comes
    // and nothing else would refresh the button.
    setze_knopf(finfobasis ? finfobasis->gib_kurztext(code) : CQString(),
                finfobasis ? finfobasis->gib_htmltext(code) : CQString());
    if (flineEdit->text() != code) flineEdit->setText(code);
    return true;
}

void CPopupAuswahl::setze_knopf(const CQString& text, const CQString& hinweis)
{
    fauswahlButton->setText(text);
    setToolTip(hinweis);
}

bool CPopupAuswahl::pruefe_anzeige()
{
    if (fnicht_vdn) return faerbe_nichtVDN();
    // In free mode an unknown or partial text passes; with mandatory input or a restriction, "1"
    // fails when only "10" exists.
    if ((fpflichtfeld || feingeschraenkt) && pruefe_text(flineEdit->text()) != QValidator::Acceptable) {
        faerbe(pflicht);
        return false;
    }
    faerbe(weiss);
    return true;
}

// The mark stays set, as no method takes it back. An empty text passes; other text must be a
// complete code even in free mode.
bool CPopupAuswahl::faerbe_nichtVDN()
{
    fnicht_vdn = true;
    faerbe(nicht_vdn);
    const QString text = flineEdit->text();
    if (text.isEmpty()) return true;
    if (pruefe_text(text) == QValidator::Acceptable) return true;
    faerbe(pflicht);
    return false;
}

// During the report uebernimm_schluessel refuses codes and setze_gesperrt neither hides nor
// restores the value, unless a receiver calls setze_aktiv(true).
void CPopupAuswahl::melde()
{
    // The take-over state comes back as it was, so an inactive field stays
    // closed to menu choices after a report.
    const bool vorher = fuebernahme_erlaubt;
    fuebernahme_erlaubt = false;
    emit auswahl_geandert_signal(this);
    fuebernahme_erlaubt = vorher;
}

void CPopupAuswahl::pruefetext_slot()
{
    const CQString text = flineEdit->gib_text();
    if (!pruefe_anzeige()) {
        // With an empty label the failed text stays, so a code such as "10" can be typed by way of
        // "1"; edit_lostfocus_slot judges it at the end.
        if (fauswahlButton->text().isEmpty()) return;
        if (flineEdit->isEnabled()) signalton();
        // The label is set before clear, because clear re-enters this slot; with an empty
        // fbeschreibung a nested call that fails the check returns at once.
        setze_knopf(fbeschreibung, CQString());
        flineEdit->clear();
        fschluessel.clear();
        melde();
        return;
    }
    if (finfobasis) setze_knopf(finfobasis->gib_kurztext(text), finfobasis->gib_htmltext(text));
    // Stored before the report, so that haenge_an, called by a receiver, sees an unchanged code
    // and does not report again.
    fschluessel = text;
    melde();
}

void CPopupAuswahl::textChanged_slot(const QString&)
{
    pruefetext_slot();
}

void CPopupAuswahl::popup_activated_slot(int id)
{
    // Full and restricted menu both end here, since their ids index the same list.
    if (finfobasis && id >= 0 && id < fschluesselliste.size()) {
        uebernimm_schluessel(fschluesselliste.at(id));
        return;
    }
    CQCat::gib_instanz()->error(CQString(QStringLiteral("CPopupAuswahl: ") + tr("Falsch initialisiert!")));
}

void CPopupAuswahl::edit_lostfocus_slot()
{
    if (pruefe_anzeige()) return;
    setze_knopf(fbeschreibung, CQString());
    flineEdit->clear();
}

// Keeps row, column and spans of the old cell. When alt is not in the grid nothing happens and
// both widgets live on; otherwise pointers to alt are invalid afterwards.
void CPopupAuswahl::ersetze_widget(QWidget* neu, QWidget* alt, QGridLayout* layout)
{
    if (!neu || !alt || !alt->parentWidget()) return;
    QGridLayout* gitter = layout ? layout : qobject_cast<QGridLayout*>(alt->parentWidget()->layout());
    if (!gitter) return;
    const int index = gitter->indexOf(alt);
    if (index < 0) return;
    int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
    gitter->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
    gitter->removeWidget(alt);
    gitter->addWidget(neu, zeile, spalte, zeilen, spalten);
    delete alt;
}
