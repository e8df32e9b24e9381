/*
 * Asks the user whether a site may use a feature, in a bar that slides in at the top of its
 * parent. askPermission() stores origin and feature, and the button slots send both back with the
 * answer through featurePermissionProvided. The bar decides nothing itself and serves one
 * question, since a click on any button also deletes it.
 */
#include "browser/featurepermissionbar.h"

#include "browser/browsersymbole.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

static const int gbar_hoehe = 30;

FeaturePermissionBar::FeaturePermissionBar(QWidget* parent) : QWidget(parent), fmessage(new QLabel(this))
{
    stelle_browsersymbole_bereit();
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout;
    setLayout(layout);
    layout->setContentsMargins(gbar_hoehe, 0, 0, 0);
    layout->addWidget(fmessage);
    layout->addStretch();

    auto* verweigern = new QPushButton(tr("Deny"), this);
    auto* erlauben = new QPushButton(tr("Allow"), this);
    auto* schliessen = new QPushButton(QIcon(QStringLiteral(":closetab.png")), QString(), this);
    connect(verweigern, &QPushButton::clicked, this, &FeaturePermissionBar::permissionDenied);
    connect(erlauben, &QPushButton::clicked, this, &FeaturePermissionBar::permissionGranted);
    connect(schliessen, &QPushButton::clicked, this, &FeaturePermissionBar::permissionUnknown);
    // Every answer removes the bar.
    for (QPushButton* knopf : {verweigern, erlauben, schliessen}) {
        // Deletion is deferred to the event loop, so the answer signal is delivered before the bar
        // goes.
        connect(knopf, &QPushButton::clicked, this, &QObject::deleteLater);
        layout->addWidget(knopf);
    }
    // Starts just above the parent's top edge, at y -30, out of sight until the animation moves it
    // to 0.
    setGeometry(0, -gbar_hoehe, parent ? parent->width() : 0, gbar_hoehe);
}

// The phrases complete the sentence in askPermission(), as in "example.org wants to use your
// camera."
QString FeaturePermissionBar::featureText(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::Notifications: return QObject::tr("use desktop notifications");
    case QWebEnginePage::Geolocation: return QObject::tr("use your position");
    case QWebEnginePage::MediaAudioCapture: return QObject::tr("use your microphone");
    case QWebEnginePage::MediaVideoCapture: return QObject::tr("use your camera");
    case QWebEnginePage::MediaAudioVideoCapture: return QObject::tr("use your camera and microphone");
    case QWebEnginePage::MouseLock: return QObject::tr("lock your mouse");
    default: return QString();
    }
}

void FeaturePermissionBar::askPermission(const QUrl& securityOrigin, QWebEnginePage::Feature feature)
{
    fsecurity_origin = securityOrigin;
    ffeature = feature;
    // Both values go into one arg() call, so a percent sign in the host is not taken for a
    // placeholder.
    fmessage->setText(tr("%1 wants to %2.").arg(securityOrigin.host(QUrl::FullyDecoded), featureText(feature)));
    show();
    auto* einschub = new QPropertyAnimation(this);
    einschub->setTargetObject(this);
    einschub->setPropertyName("pos");
    einschub->setDuration(300);
    einschub->setStartValue(pos());
    einschub->setEndValue(QPoint(0, 0));
    einschub->setEasingCurve(QEasingCurve::InOutQuad);
    // The animation deletes itself when done; as a child of the bar it also goes if the user
    // answers earlier.
    einschub->start(QAbstractAnimation::DeleteWhenStopped);
}

void FeaturePermissionBar::permissionDenied()
{
    emit featurePermissionProvided(fsecurity_origin, ffeature, QWebEnginePage::PermissionDeniedByUser);
}

void FeaturePermissionBar::permissionGranted()
{
    emit featurePermissionProvided(fsecurity_origin, ffeature, QWebEnginePage::PermissionGrantedByUser);
}

// Closing the bar leaves the question undecided, which is reported as neither a grant nor a
// denial.
void FeaturePermissionBar::permissionUnknown()
{
    emit featurePermissionProvided(fsecurity_origin, ffeature, QWebEnginePage::PermissionUnknown);
}
