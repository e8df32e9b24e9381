#include "evaluations/cpopupauswahl.h"

#include "zevav/model/cinfobasisinterface.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>

#include <ostream>

ORV_KLASSE_DEF(CPopupAuswahl, CObjekt)

CPopupAuswahl::CPopupAuswahl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), feingabe(*this)
{
    flayout = new QGridLayout(this);
    flayout->setContentsMargins(0, 0, 0, 0);
    flayout->setSpacing(0);
    fedit = new QLineEdit(this);
    fedit->setObjectName(QStringLiteral("fauswahlEdit"));
    fknopf = new QToolButton(this);
    fknopf->setObjectName(QStringLiteral("fauswahlKnopf"));
    fknopf->setText(QStringLiteral("..."));
    fknopf->setFocusPolicy(Qt::NoFocus);
    flayout->addWidget(fedit, 0, 0);
    flayout->addWidget(fknopf, 0, 1);
    connect(fedit, &QLineEdit::editingFinished, this, &CPopupAuswahl::edit_fertig);
    connect(fknopf, &QToolButton::clicked, this, &CPopupAuswahl::zeige_liste);
}

CPopupAuswahl::~CPopupAuswahl() = default;

void CPopupAuswahl::ausgabe(std::ostream& os) const
{
    os << "CPopupAuswahl " << gib_code().toStdString();
}

void CPopupAuswahl::setze_infobasis(CInfoBasisInterface* infobasis)
{
    setze_infobasis_ohne(infobasis, QStringList());
}

void CPopupAuswahl::setze_infobasis_ohne(CInfoBasisInterface* infobasis, const QStringList& ohne)
{
    finfobasis = infobasis;
    fohne = ohne;
    // A code the new catalogue does not know is dropped without signal.
    const CQString code = gib_code();
    if (!code.isEmpty() && !(finfobasis && finfobasis->existiert_code(code, false))) {
        const QSignalBlocker sperre(fedit);
        fedit->clear();
        fletzter.clear();
    }
    aktualisiere_tooltip();
    aktualisiere_farbe();
}

CInfoPaarListe CPopupAuswahl::gib_angebot() const
{
    CInfoPaarListe angebot;
    if (!finfobasis) return angebot;
    for (const CInfoPaar& paar : finfobasis->gib_alle_langtext(false)) {
        if (!ferlaubt.empty() && ferlaubt.count(paar.first) == 0) continue;
        bool weg = false;
        for (const QString& anfang : fohne)
            if (!anfang.isEmpty() && QString(paar.first).startsWith(anfang, Qt::CaseSensitive)) weg = true;
        if (!weg) angebot.push_back(paar);
    }
    return angebot;
}

bool CPopupAuswahl::markiere_nichtVDN()
{
    fnicht_vdn = true;
    aktualisiere_farbe();
    const CQString code = gib_code();
    return code.isEmpty() || (finfobasis && finfobasis->existiert_code(code, false));
}

void CPopupAuswahl::aktualisiere_farbe()
{
    if (!fnicht_vdn) return;
    const CQString code = gib_code();
    const bool bekannt = code.isEmpty() || (finfobasis && finfobasis->existiert_code(code, false));
    QPalette p = fedit->palette();
    const CColor& farbe = bekannt ? gib_sv_farbe_nichtvdn() : gib_sv_farbe_pflichteintrag();
    p.setColor(QPalette::Base, farbe.gib_qcolor());
    fedit->setPalette(p);
}

CQString CPopupAuswahl::gib_code() const
{
    return CQString(fedit->text().trimmed());
}

void CPopupAuswahl::setze_text(const CQString& code)
{
    if (!finfobasis) {
        CQCat::gib_instanz()->fatal("CPopupAuswahl: Es wurde keine InfoBasis uebergeben!");
        return;
    }
    setze_code(code, false);
}

void CPopupAuswahl::leere()
{
    setze_code(CQString(), false);
}

void CPopupAuswahl::Pflichteintrag(const CQString& code)
{
    if (!finfobasis || !finfobasis->existiert_code(code, false)) {
        CQCat::gib_instanz()->error("Pflichteintrag: Text nicht vorhanden.");
        return;
    }
    setze_code(code, false);
}

void CPopupAuswahl::setze_eingabemodus(bool frei)
{
    if (!ffest) ffrei = frei;
    aktualisiere_zustand();
}

void CPopupAuswahl::setze_aktiv(bool aktiv)
{
    faktiv = aktiv;
    aktualisiere_zustand();
}

void CPopupAuswahl::beschraenke_auswahl(const CEingabeAuswahl& erlaubt)
{
    ferlaubt = erlaubt;
}

void CPopupAuswahl::zeige_liste()
{
    if (!finfobasis || fgesperrt || fschreibgeschuetzt) return;
    QMenu menue(this);
    for (const CInfoPaar& paar : gib_angebot()) {
        QAction* aktion = menue.addAction(paar.second);
        aktion->setData(QString(paar.first));
    }
    QAction* gewaehlt = menue.exec(mapToGlobal(QPoint(0, height())));
    if (gewaehlt) setze_code(CQString(gewaehlt->data().toString()), true);
}

void CPopupAuswahl::edit_fertig()
{
    const CQString code = gib_code();
    if (code == fletzter) return;
    fletzter = code;
    aktualisiere_tooltip();
    aktualisiere_farbe();
    emit auswahl_geandert_signal(this);
}

void CPopupAuswahl::setze_code(const CQString& code, bool melden)
{
    {
        const QSignalBlocker sperre(fedit);
        fedit->setText(code);
    }
    fletzter = gib_code();
    aktualisiere_tooltip();
    aktualisiere_farbe();
    if (melden) emit auswahl_geandert_signal(this);
}

void CPopupAuswahl::aktualisiere_tooltip()
{
    const CQString code = gib_code();
    fedit->setToolTip(finfobasis && !code.isEmpty() ? QString(finfobasis->gib_langtext(code)) : QString());
}

void CPopupAuswahl::aktualisiere_zustand()
{
    const bool bedienbar = faktiv && !fgesperrt && !fschreibgeschuetzt;
    fedit->setReadOnly(!bedienbar);
    const bool knopf_gesperrt =
        fgesperrt || fschreibgeschuetzt ||
        (!faktiv && einstellung_ist_ja("/Allgemein/Popupauswahl_gesperrt_wenn_inaktiv"));
    fknopf->setEnabled(!knopf_gesperrt);
}

void CPopupAuswahl::CEingabe::sperre_feld(const bool& gesperrt)
{
    ffeld.fgesperrt = gesperrt;
    ffeld.aktualisiere_zustand();
}

void CPopupAuswahl::CEingabe::setze_eingabemodus(const bool& frei)
{
    ffeld.setze_eingabemodus(frei);
}

void CPopupAuswahl::CEingabe::uebernimm_pflichteintrag(const CQString& eintrag)
{
    ffeld.Pflichteintrag(eintrag);
}

void CPopupAuswahl::CEingabe::beschraenke_auswahl(const CEingabeAuswahl& erlaubt)
{
    ffeld.beschraenke_auswahl(erlaubt);
}

void CPopupAuswahl::CEingabe::setze_schreibschutz(const bool& schreibgeschuetzt)
{
    ffeld.fschreibgeschuetzt = schreibgeschuetzt;
    ffeld.aktualisiere_zustand();
}
