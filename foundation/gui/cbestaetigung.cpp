#include "foundation/gui/cbestaetigung.h"

#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/pixmaps.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTextCodec>

namespace {
QString tr_form(const char* text)
{
    return QCoreApplication::translate("ui_bestaetigung", text);
}

QLabel* fett(QLabel* label)
{
    QFont f = label->font();
    f.setWeight(75);
    label->setFont(f);
    label->setWordWrap(false);
    return label;
}

QGridLayout* raster(const char* name)
{
    auto* r = new QGridLayout();
    r->setObjectName(QLatin1String(name));
    r->setSpacing(6);
    return r;
}
}  // namespace

CBestaetigung::CBestaetigung(QWidget* eltern, const CQString& name, bool)
    : CDialog(eltern, name)
{
    setObjectName(QStringLiteral("ui_bestaetigung"));
    setWindowTitle(tr_form("Bestaetigung"));
    resize(511, 470);
    setBaseSize(0, 0);

    gridLayout_4 = new QGridLayout(this);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(6);
    gridLayout_4->setContentsMargins(11, 11, 11, 11);

    QGridLayout* kopf = raster("gridLayout");
    fueberschrift1 = fett(new QLabel(tr_form("fueberschrift1"), this));
    fueberschrift1->setObjectName(QStringLiteral("fueberschrift1"));
    fueberschrift1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    kopf->addWidget(fueberschrift1, 0, 0, 2, 1);
    fueberschrift2 = fett(new QLabel(tr_form("fueberschrift2"), this));
    fueberschrift2->setObjectName(QStringLiteral("fueberschrift2"));
    fueberschrift2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    kopf->addWidget(fueberschrift2, 0, 1, 2, 2);
    fdata = new QLabel(this);
    fdata->setObjectName(QStringLiteral("fdata"));
    fdata->setWordWrap(false);
    kopf->addWidget(fdata, 1, 2);
    gridLayout_4->addLayout(kopf, 0, 0);

    ftextbroser = new QTextBrowser(this);
    ftextbroser->setObjectName(QStringLiteral("ftextbroser"));
    gridLayout_4->addWidget(ftextbroser, 1, 0);

    fQuittiert = new QCheckBox(tr_form("TextQuittiert"), this);
    fQuittiert->setObjectName(QStringLiteral("fQuittiert"));
    gridLayout_4->addWidget(fQuittiert, 2, 0);

    QGridLayout* zeitzeile = raster("gridLayout_3");
    Lum = fett(new QLabel(tr_form("um"), this));
    Lum->setObjectName(QStringLiteral("Lum"));
    Lum->setMaximumSize(30, 32767);
    Lum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeitzeile->addWidget(Lum, 0, 0);
    fum = new CDatumLineEdit2(this, CQString());
    fum->setObjectName(QStringLiteral("fum"));
    fum->setMinimumWidth(130);
    fum->setMaximumSize(140, 32767);
    zeitzeile->addWidget(fum, 0, 1);
    fumpB = new QPushButton(tr_form("aZ"), this);
    fumpB->setObjectName(QStringLiteral("fumpB"));
    fumpB->setToolTip(tr_form("Aktuelle Zeit übernehmen"));
    fumpB->setMaximumSize(20, 20);
    zeitzeile->addWidget(fumpB, 0, 2);
    fumC = new QPushButton(tr_form("C"), this);
    fumC->setObjectName(QStringLiteral("fumC"));
    fumC->setToolTip(tr_form("Zeit löschen"));
    fumC->setMaximumSize(20, 20);
    zeitzeile->addWidget(fumC, 0, 3);
    zeitzeile->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                       4);
    gridLayout_4->addLayout(zeitzeile, 3, 0);

    QGridLayout* knoepfe = raster("gridLayout_2");
    AbbruchButton = new QPushButton(tr_form("Abbruch"), this);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    AbbruchButton->setAutoDefault(false);
    knoepfe->addWidget(AbbruchButton, 0, 0);
    knoepfe->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    OkButton = new QPushButton(tr_form("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setAutoDefault(false);
    OkButton->setDefault(false);
    knoepfe->addWidget(OkButton, 0, 2);
    gridLayout_4->addLayout(knoepfe, 4, 0);

    fumpB->setText(QString());
    fumpB->setIcon(gib_icon(CQString("common_uhr"), true));

    connect(OkButton, SIGNAL(clicked()), this, SLOT(OkSlot()));
    connect(AbbruchButton, SIGNAL(clicked()), this, SLOT(reject()));
    connect(fum, SIGNAL(date_changed_signal(bool)), this, SLOT(umSlot(bool)));
    connect(fumpB, SIGNAL(clicked()), this, SLOT(uebernahmeSlot()));
    connect(fumC, SIGNAL(clicked()), this, SLOT(clearSlot()));
}

CBestaetigung::~CBestaetigung() = default;

void CBestaetigung::setze_titel(const CQString& text) { setWindowTitle(text); }
void CBestaetigung::setze_ueberschrift1(const CQString& text) { fueberschrift1->setText(text); }
void CBestaetigung::setze_ueberschrift2(const CQString& text) { fueberschrift2->setText(text); }
void CBestaetigung::setze_quittiert_text(const CQString& text) { fQuittiert->setText(text); }
void CBestaetigung::setze_quittiert() { fQuittiert->setChecked(true); }
bool CBestaetigung::ist_quittiert() const { return fQuittiert->isChecked(); }
void CBestaetigung::setze_text(const CQString& text) { ftextbroser->setHtml(text); }

void CBestaetigung::zeige_zeit()
{
    Lum->show();
    fum->show();
    fumpB->show();
    fumC->show();
}

void CBestaetigung::verstecke_zeit()
{
    Lum->hide();
    fum->hide();
    fumpB->hide();
    fumC->hide();
}

void CBestaetigung::setze_zeit(const CZeitVDN& zeit)
{
    fzeit = zeit;
    fum->setze_wert(zeit, CZeitVDN(), true);
}

CZeitVDN CBestaetigung::gib_zeit() const { return fzeit; }

CQString CBestaetigung::lese_textdatei(const CQString& pfad)
{
    QFile datei(pfad);
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly)) return CQString();
    const QByteArray inhalt = datei.readAll();
    QTextCodec::ConverterState zustand;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    const QString text = utf8->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    if (zustand.invalidChars == 0) return CQString(text);
    return CQString(QTextCodec::codecForName("Windows-1252")->toUnicode(inhalt));
}

void CBestaetigung::OkSlot() { done(1); }

void CBestaetigung::umSlot(bool) { fzeit = fum->gib_zeit(); }

void CBestaetigung::uebernahmeSlot()
{
    fzeit.setze_jetzt();
    fum->setze_wert(fzeit.gib_qdatetime());
}

void CBestaetigung::clearSlot()
{
    fum->setze_wert(QDateTime());
    fzeit.setze_werte(0, 0, 3001, 0, 0, 0, 0);
}
