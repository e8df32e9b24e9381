#include "foundation/gui/cmitarbeiterauswahl.h"

#include "foundation/shell/widgethilfen.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>

namespace {
CMitarbeiterQuelle*& quelle_zeiger()
{
    static CMitarbeiterQuelle* quelle = nullptr;
    return quelle;
}

CAuswahlTabellenMacher& macher()
{
    static CAuswahlTabellenMacher m;
    return m;
}

QString tr_form(const char* text)
{
    return QCoreApplication::translate("ui_mitarbeiterauswahl", text);
}
}  // namespace

CMitarbeiterQuelle::~CMitarbeiterQuelle() = default;
CAuswahlTabelleZugang::~CAuswahlTabelleZugang() = default;

CMitarbeiterQuelle* setze_mitarbeiter_quelle(CMitarbeiterQuelle* quelle)
{
    CMitarbeiterQuelle* vorher = quelle_zeiger();
    quelle_zeiger() = quelle;
    return vorher;
}

CMitarbeiterQuelle* gib_mitarbeiter_quelle() { return quelle_zeiger(); }

void setze_auswahltabellen_macher(CAuswahlTabellenMacher neu) { macher() = std::move(neu); }

bool ist_auswahltabellen_macher_gesetzt()
{
    return static_cast<bool>(macher());
}

CMitarbeiterauswahl::CMitarbeiterauswahl(QWidget* eltern, const CQString& name,
                                         const CQString& bereich, bool, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setObjectName(QStringLiteral("ui_mitarbeiterauswahl"));
    setWindowTitle(tr_form("Mitarbeiterauswahl"));
    setToolTip(QString());
    resize(731, 205);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);

    gridLayout_3 = new QGridLayout(this);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);

    gBoxFilter = new QGroupBox(tr_form("Filter Mitarbeiter"), this);
    gBoxFilter->setObjectName(QStringLiteral("gBoxFilter"));
    gBoxFilter->setMinimumSize(0, 0);
    gridLayout = new QGridLayout(gBoxFilter);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    Lfirma = new QLabel(tr_form("Bereich"), gBoxFilter);
    Lfirma->setObjectName(QStringLiteral("Lfirma"));
    Lfirma->setFrameShape(QFrame::NoFrame);
    Lfirma->setFrameShadow(QFrame::Plain);
    Lfirma->setWordWrap(false);
    gridLayout->addWidget(Lfirma, 0, 0);
    cBoxFirma = new QComboBox(gBoxFilter);
    cBoxFirma->setObjectName(QStringLiteral("cBoxFirma"));
    cBoxFirma->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(cBoxFirma, 0, 1);
    gridLayout->addItem(new QSpacerItem(220, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                        2);
    Lorg = new QLabel(tr_form("Organistation"), gBoxFilter);
    Lorg->setObjectName(QStringLiteral("Lorg"));
    Lorg->setWordWrap(false);
    gridLayout->addWidget(Lorg, 1, 0);
    cBoxOrg = new QComboBox(gBoxFilter);
    cBoxOrg->setObjectName(QStringLiteral("cBoxOrg"));
    cBoxOrg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(cBoxOrg, 1, 1);
    gridLayout_3->addWidget(gBoxFilter, 0, 0);

    fplatzhaltergB = new QFrame(this);
    fplatzhaltergB->setObjectName(QStringLiteral("fplatzhaltergB"));
    gridLayout_2 = new QGridLayout(fplatzhaltergB);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_3->addWidget(fplatzhaltergB, 1, 0);

    fhinweis = new QLabel(fplatzhaltergB);
    fhinweis->setObjectName(QStringLiteral("fhinweis"));
    fhinweis->hide();

    if (macher()) ftabelle = macher()(8, fplatzhaltergB);
    if (ftabelle) {
        QWidget* tabelle = ftabelle->gib_widget();
        tabelle->setMinimumSize(950, 300);
        const struct {
            const char* titel;
            int breite;
        } spalten[] = {{"Personal-\nnummer", 80}, {"Titel", -1},        {"Name", 150},
                       {"Vorname", -1},           {"Telefon", 150},     {"Organisation", -1},
                       {"Kostenstelle", -1},      {"E-Mail", 150}};
        for (int i = 0; i < 8; ++i)
            ftabelle->setze_spalte(i, CQString(tr(spalten[i].titel)), spalten[i].breite);
        ftabelle->setze_tooltip(CQString(tr("Mitarbeiter durch Anklicken übernehmen")));
        gridLayout_2->addWidget(tabelle, 0, 0);
        gridLayout_2->setContentsMargins(1, 1, 1, 1);
        connect(tabelle, SIGNAL(uebernehmen_signal()), this, SLOT(SlotAusTabelleUebernehmen()));
        connect(tabelle, SIGNAL(abbruch_signal()), this, SLOT(SlotAusTabelleAbbruch()));
    } else {
        fhinweis->setText(tr("Keine Auswahltabelle verfügbar."));
        fhinweis->show();
        gridLayout_2->addWidget(fhinweis, 0, 0);
    }
    if (!gib_mitarbeiter_quelle()) {
        fhinweis->setText(tr("Keine Mitarbeiterliste vorhanden."));
        fhinweis->show();
        gridLayout_2->addWidget(fhinweis, 1, 0);
    }

    // Initial fill with the preselected area.
    fgewaehlt = nullptr;
    cBoxFirma->clear();
    fbereiche.clear();
    for (CMitarbeiter* m : liste()) fbereiche.insert(feld(m, MA_BEREICH));
    for (const CQString& b : fbereiche) {
        if (b.isEmpty()) continue;
        cBoxFirma->addItem(b);
        if (b == bereich) cBoxFirma->setCurrentIndex(cBoxFirma->count() - 1);
    }
    fbereich = CQString(cBoxFirma->currentText());
    forganisation = CQString();
    fuelle_organisationen();
    fuelle_tabelle(fbereich, CQString());

    connect(cBoxFirma, SIGNAL(activated(int)), this, SLOT(SlotFirma()));
    connect(cBoxOrg, SIGNAL(activated(int)), this, SLOT(SlotOrg()));
}

CMitarbeiterauswahl::~CMitarbeiterauswahl() = default;

std::vector<CMitarbeiter*> CMitarbeiterauswahl::liste() const
{
    CMitarbeiterQuelle* quelle = gib_mitarbeiter_quelle();
    return quelle ? quelle->gib_mitarbeiterliste() : std::vector<CMitarbeiter*>();
}

CQString CMitarbeiterauswahl::feld(const CMitarbeiter* m, int nummer) const
{
    CMitarbeiterQuelle* quelle = gib_mitarbeiter_quelle();
    return quelle ? quelle->gib_string(m, nummer) : CQString();
}

void CMitarbeiterauswahl::fuelle_organisationen()
{
    cBoxOrg->clear();
    cBoxOrg->addItem(QString());
    forganisationen.clear();
    for (CMitarbeiter* m : liste())
        if (feld(m, MA_BEREICH) == fbereich) forganisationen.insert(feld(m, MA_ORGANISATION));
    for (const CQString& o : forganisationen) cBoxOrg->addItem(o);
}

void CMitarbeiterauswahl::fuelle_tabelle(const CQString& bereich, const CQString& organisation)
{
    if (!ftabelle) return;
    setze_wartecursor(true, false);
    ftabelle->loesche_zeilen();
    for (CMitarbeiter* m : liste()) {
        if (feld(m, MA_BEREICH) != bereich) continue;
        if (!organisation.isEmpty() && feld(m, MA_ORGANISATION) != organisation) continue;
        QList<QVariant> werte;
        for (int nummer : {MA_PERSONALNUMMER, MA_TITEL, MA_NAME, MA_VORNAME, MA_TELEFON,
                           MA_ORGANISATION, MA_KOSTENSTELLE, MA_EMAIL})
            werte << QVariant(QString(feld(m, nummer)));
        ftabelle->neue_zeile(werte, false);
    }
    ftabelle->beende_fuellen();
    setze_wartecursor(false, false);
}

void CMitarbeiterauswahl::SlotFirma()
{
    fbereich = CQString(cBoxFirma->currentText());
    fuelle_organisationen();
    fuelle_tabelle(fbereich, CQString());
}

void CMitarbeiterauswahl::SlotOrg()
{
    forganisation = CQString(cBoxOrg->currentText());
    fuelle_tabelle(fbereich, forganisation);
}

void CMitarbeiterauswahl::SlotAusTabelleUebernehmen()
{
    fgewaehlt = nullptr;
    const CQString schluessel = ftabelle ? ftabelle->gib_schluessel() : CQString();
    for (CMitarbeiter* m : liste()) {
        if (feld(m, MA_PERSONALNUMMER) == schluessel) {
            fgewaehlt = m;
            break;
        }
    }
    done(1);
}

void CMitarbeiterauswahl::SlotAusTabelleAbbruch()
{
    fgewaehlt = nullptr;
    done(1);
}
