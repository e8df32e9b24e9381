#include "gas/meldung/cgasstoerungshinweis_widget.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString t(const char* text) { return QCoreApplication::translate("GasStoerungshinweis", text); }

QGridLayout* gitter(QWidget* eltern, const char* name, int abstand = 6)
{
    auto* g = new QGridLayout(eltern);
    g->setObjectName(QLatin1String(name));
    g->setSpacing(abstand);
    g->setContentsMargins(11, 11, 11, 11);
    return g;
}

QGroupBox* gruppe(QWidget* eltern, const char* name, const char* titel)
{
    auto* g = new QGroupBox(t(titel), eltern);
    g->setObjectName(QLatin1String(name));
    return g;
}

QCheckBox* box(QWidget* eltern, const char* name, const char* text)
{
    auto* b = new QCheckBox(text ? t(text) : QString(), eltern);
    b->setObjectName(QLatin1String(name));
    b->setMaximumSize(text ? QSize(32767, 32767) : QSize(20, 32767));
    return b;
}

void label(QGridLayout* g, QWidget* eltern, const char* name, const char* text, int zeile, int spalte, int zeilen = 1)
{
    auto* l = new QLabel(t(text), eltern);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(false);
    g->addWidget(l, zeile, spalte, zeilen, 1);
}

void abstandhalter(QGridLayout* g, int breite, int hoehe, int zeilen)
{
    g->addItem(new QSpacerItem(breite, hoehe, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2, zeilen, 1);
}

struct SLabel {
    const char* name;
    const char* text;
    int zeile;
    int spalte;
    int zeilen;
};

}  // namespace

CGasStoerungshinweis_widget::CGasStoerungshinweis_widget(QWidget* eltern, Qt::WindowFlags flags)
    : QWidget(eltern, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    baue_formular();
    connect(fcBWie1, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::Wie1_slot);
    connect(fcBWie2, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::Wie2_slot);
    connect(fcBWie3, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::Wie3_slot);
    connect(fcBWo1, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::Wo1_slot);
    connect(fcBWo2, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::Wo2_slot);
    connect(fcBWo3, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::Wo3_slot);
    connect(fcBAMitteilung, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::AMitteilung_slot);
    connect(fcBBMitteilung, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::BMitteilung_slot);
    connect(fcBCMitteilung, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::CMitteilung_slot);
    connect(fcBAMassnahme, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::AMassnahme_slot);
    connect(fcBBMassnahme, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::BMassnahme_slot);
    connect(fcBCMassnahme, &QCheckBox::toggled, this, &CGasStoerungshinweis_widget::CMassnahme_slot);
    connect(fpBBeenden, &QPushButton::clicked, this, &CGasStoerungshinweis_widget::beenden_slot);
}

CGasStoerungshinweis_widget::~CGasStoerungshinweis_widget()
{
    if (unterfenster) {
        CQMdiSubWindow* fenster = unterfenster;
        unterfenster = nullptr;
        fenster->close();
    }
}

void CGasStoerungshinweis_widget::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("GasStoerungshinweis"));
    setWindowTitle(t("CGasStoerungshinweis"));
    resize(785, 809);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    QGridLayout* haupt = gitter(this, "gridLayout");

    QGroupBox* fragen = gruppe(this, "groupBox7", "Fragen");
    QGridLayout* gf = gitter(fragen, "gridLayout1");
    QGroupBox* wo = gruppe(fragen, "groupBox8", "Gasgeruch WO ?");
    QGridLayout* gwo = gitter(wo, "gridLayout3");
    fcBWo1 = box(wo, "fcBWo1", "Im Haus");
    fcBWo2 = box(wo, "fcBWo2", "Im Freien");
    fcBWo3 = box(wo, "fcBWo3", "Baustelle vor dem Haus");
    gwo->addWidget(fcBWo1, 0, 0);
    gwo->addWidget(fcBWo2, 0, 1);
    gwo->addWidget(fcBWo3, 0, 2);
    QGroupBox* wie = gruppe(fragen, "groupBox10", "Gasgeruch WIE ?");
    QGridLayout* gwie = gitter(wie, "gridLayout2", 0);
    fcBWie1 = box(wie, "fcBWie1", "Gasauströmung und Gasgeruch");
    fcBWie2 = box(wie, "fcBWie2", "starker Gasgeruch");
    fcBWie3 = box(wie, "fcBWie3", "schwacher Gasgeruch");
    gwie->addWidget(fcBWie1, 0, 0);
    gwie->addWidget(fcBWie2, 0, 1);
    gwie->addWidget(fcBWie3, 0, 2);
    gf->addWidget(wo, 0, 0);
    gf->addWidget(wie, 1, 0);

    QGroupBox* massnahmen = gruppe(this, "groupBox14", "Maßnahmen");
    QGridLayout* gm = gitter(massnahmen, "gridLayout4");

    QGroupBox* a = gruppe(massnahmen, "groupBox15", "Gefahrenstufe A: Im Gebäude");
    QGridLayout* ga = gitter(a, "gridLayout5");
    fcBAMitteilung = box(a, "fcBAMitteilung", nullptr);
    fcBAMassnahme = box(a, "fcBAMassnahme", nullptr);
    ga->addWidget(fcBAMitteilung, 0, 0);
    ga->addWidget(fcBAMassnahme, 0, 3);
    abstandhalter(ga, 40, 100, 6);
    for (const SLabel& l : {SLabel{"textLabel24", "Mitteilung an den Anrufer", 0, 1, 1},
                            SLabel{"textLabel15", "Türen und Fenster öffen", 1, 1, 1},
                            SLabel{"textLabel16", "Zündquellen vermeiden", 2, 1, 1},
                            SLabel{"textLabel17", "keine elektrischen Schalter betätigen", 3, 1, 1},
                            SLabel{"textLabel18", "Gebäude räumen, andere Anwohner informieren", 4, 1, 1},
                            SLabel{"textLabel19", "in angemessenen Entfernung vor dem Haus auf Entstörungsdienst warten",
                                   5, 1, 1},
                            SLabel{"textLabel25", "Eigene Maßnahmen", 0, 4, 1},
                            SLabel{"textLabel20", "Meister-Netze informieren", 1, 4, 1},
                            SLabel{"textLabel21", "Meister-Anlagen informieren", 2, 4, 1},
                            SLabel{"textLabel22", "Bereitschaftsdienst informieren", 3, 4, 1},
                            SLabel{"textLabel23", "Dienstaufsicht informieren", 4, 4, 1}})
        label(ga, a, l.name, l.text, l.zeile, l.spalte, l.zeilen);

    QGroupBox* b = gruppe(massnahmen, "groupBox16", "Gefahrenstufe B: Im Freien");
    QGridLayout* gb = gitter(b, "gridLayout6");
    fcBBMitteilung = box(b, "fcBBMitteilung", nullptr);
    fcBBMassnahme = box(b, "fcBBMassnahme", nullptr);
    gb->addWidget(fcBBMitteilung, 0, 0, 2, 1);
    gb->addWidget(fcBBMassnahme, 0, 3, 2, 1);
    abstandhalter(gb, 140, 80, 5);
    for (const SLabel& l : {SLabel{"textLabel26", "Mitteilung an den Anrufer", 0, 1, 2},
                            SLabel{"textLabel28", "Türen und Fenster öffnen", 2, 1, 1},
                            SLabel{"textLabel30", "Zündquellen vermeiden", 3, 1, 1},
                            SLabel{"textLabel32", "Gefahrenbereich verlassen und weiträumig absperren", 4, 1, 1},
                            SLabel{"textLabel34", "auf Entstörungsdienst warten und diesen Einweisen", 5, 1, 1},
                            SLabel{"textLabel27", "Eigene Maßnahmen", 0, 4, 1},
                            SLabel{"textLabel29", "Meister-Netze informieren", 1, 4, 2},
                            SLabel{"textLabel31", "Bereitschaftsdienst informieren", 3, 4, 1},
                            SLabel{"textLabel33", "Tiefbauunternehmen informieren", 4, 4, 1}})
        label(gb, b, l.name, l.text, l.zeile, l.spalte, l.zeilen);

    QGroupBox* c = gruppe(massnahmen, "groupBox17", "Gefahrenstufe C: Gas- Brand / Explosion");
    QGridLayout* gc = gitter(c, "gridLayout7");
    fcBCMitteilung = box(c, "fcBCMitteilung", nullptr);
    fcBCMassnahme = box(c, "fcBCMassnahme", nullptr);
    gc->addWidget(fcBCMitteilung, 0, 0, 2, 1);
    gc->addWidget(fcBCMassnahme, 0, 3);
    abstandhalter(gc, 41, 100, 8);
    for (const SLabel& l :
         {SLabel{"textLabel35", "Mitteilung an den Anrufer", 0, 1, 2},
          SLabel{"textLabel37", "Gefährdeten Bereich räumen und sichern", 2, 1, 2},
          SLabel{"textLabel38", "auf Eintreffen von Feuerwehr und Stadtwerke warten und diese einweisen", 4, 1, 2},
          SLabel{"textLabel36", "Eigene Maßnahmen", 0, 4, 1}, SLabel{"textLabel39", "Meister-Netze informieren", 1, 4, 2},
          SLabel{"textLabel40", "Meister-Anlagen informieren", 3, 4, 2},
          SLabel{"textLabel41", "Bereitschaftsdienst informieren", 5, 4, 1},
          SLabel{"textLabel42", "Dienstaufsicht informieren", 6, 4, 1},
          SLabel{"textLabel43", "Tiefbauunternehmen informieren", 7, 4, 1}})
        label(gc, c, l.name, l.text, l.zeile, l.spalte, l.zeilen);

    gm->addWidget(a, 0, 0);
    gm->addWidget(b, 1, 0);
    gm->addWidget(c, 2, 0);

    fpBBeenden = new QPushButton(t("Beenden"), this);
    fpBBeenden->setObjectName(QStringLiteral("fpBBeenden"));
    fpBBeenden->setToolTip(t("Maske beenden"));

    haupt->addWidget(fragen, 0, 0);
    haupt->addWidget(massnahmen, 1, 0);
    haupt->addWidget(fpBBeenden, 2, 0);
    haupt->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 3, 0);
}

CGasStoerung* CGasStoerungshinweis_widget::gib_stoerung() const
{
    return stoerung && CGasStoerung::ist_geladen(stoerung) ? stoerung : nullptr;
}

void CGasStoerungshinweis_widget::schreibe(int spalte, bool wert)
{
    if (CGasStoerung* s = gib_stoerung()) s->setze_bool(spalte, wert);
}

void CGasStoerungshinweis_widget::setze_stoerung(CGasStoerung* astoerung)
{
    stoerung = astoerung;
    CGasStoerung* s = gib_stoerung();
    if (!s) return;
    // Unblocked on purpose: a first tick of a question clears the later
    // answers before they are read.
    const std::pair<QCheckBox*, int> felder[] = {
        {fcBWie1, e_gs_b_hinweis_wie1},       {fcBWie2, e_gs_b_hinweis_wie2},       {fcBWie3, e_gs_b_hinweis_wie3},
        {fcBWo1, e_gs_b_hinweis_wo1},         {fcBWo2, e_gs_b_hinweis_wo2},         {fcBWo3, e_gs_b_hinweis_wo3},
        {fcBAMitteilung, e_gs_b_hinweis_A_mit}, {fcBBMitteilung, e_gs_b_hinweis_B_mit}, {fcBCMitteilung, e_gs_b_hinweis_C_mit},
        {fcBAMassnahme, e_gs_b_hinweis_A_mas}, {fcBBMassnahme, e_gs_b_hinweis_B_mas}, {fcBCMassnahme, e_gs_b_hinweis_C_mas},
    };
    for (const auto& f : felder) f.first->setChecked(s->gib_bool(f.second));
}

void CGasStoerungshinweis_widget::zeige_als_unterfenster()
{
    auto* fenster = new CQMdiSubWindow(0, nullptr);
    unterfenster = fenster;
    // The frame going first (its close box) takes the panel with it.
    connect(fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { unterfenster = nullptr; });
    fenster->setWidget(this);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* mdi = gib_mdi_bereich()) mdi->addSubWindow(fenster, Qt::WindowFlags());
    zeige_statusmeldung(CQString(), 99999999);
    fenster->show();
    fenster->resize(fenster->minimumSizeHint());
}

void CGasStoerungshinweis_widget::setze_antwort(int index, QCheckBox* const (&boxen)[3], const int (&spalten)[3],
                                                bool wert)
{
    if (wert) {
        for (int i = 0; i < 3; ++i) {
            if (i == index) continue;
            schreibe(spalten[i], false);
            boxen[i]->setChecked(false);
        }
    }
    schreibe(spalten[index], wert);
}

namespace {
constexpr int WIE[3] = {e_gs_b_hinweis_wie1, e_gs_b_hinweis_wie2, e_gs_b_hinweis_wie3};
constexpr int WO[3] = {e_gs_b_hinweis_wo1, e_gs_b_hinweis_wo2, e_gs_b_hinweis_wo3};
}  // namespace

void CGasStoerungshinweis_widget::Wie1_slot(bool wert) { setze_antwort(0, {fcBWie1, fcBWie2, fcBWie3}, WIE, wert); }
void CGasStoerungshinweis_widget::Wie2_slot(bool wert) { setze_antwort(1, {fcBWie1, fcBWie2, fcBWie3}, WIE, wert); }
void CGasStoerungshinweis_widget::Wie3_slot(bool wert) { setze_antwort(2, {fcBWie1, fcBWie2, fcBWie3}, WIE, wert); }
void CGasStoerungshinweis_widget::Wo1_slot(bool wert) { setze_antwort(0, {fcBWo1, fcBWo2, fcBWo3}, WO, wert); }
void CGasStoerungshinweis_widget::Wo2_slot(bool wert) { setze_antwort(1, {fcBWo1, fcBWo2, fcBWo3}, WO, wert); }
void CGasStoerungshinweis_widget::Wo3_slot(bool wert) { setze_antwort(2, {fcBWo1, fcBWo2, fcBWo3}, WO, wert); }
void CGasStoerungshinweis_widget::AMitteilung_slot(bool wert) { schreibe(e_gs_b_hinweis_A_mit, wert); }
void CGasStoerungshinweis_widget::BMitteilung_slot(bool wert) { schreibe(e_gs_b_hinweis_B_mit, wert); }
void CGasStoerungshinweis_widget::CMitteilung_slot(bool wert) { schreibe(e_gs_b_hinweis_C_mit, wert); }
void CGasStoerungshinweis_widget::AMassnahme_slot(bool wert) { schreibe(e_gs_b_hinweis_A_mas, wert); }
void CGasStoerungshinweis_widget::BMassnahme_slot(bool wert) { schreibe(e_gs_b_hinweis_B_mas, wert); }
void CGasStoerungshinweis_widget::CMassnahme_slot(bool wert) { schreibe(e_gs_b_hinweis_C_mas, wert); }

void CGasStoerungshinweis_widget::beenden_slot()
{
    emit setting_beenden_signal();
    close();
}
