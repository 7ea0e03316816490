/*
 * Serves the running program on the session bus. Claim exports the object and takes the name; from
 * then on calls arrive at the two adaptors, which pass them to the callbacks in BusRequests.
 * Requests that need no result are answered as soon as their slot returns, while refusals and
 * picked codes are sent by hand as delayed replies.
 */
#include "application_service.h"

#include "application_adaptors.h"
#include "bus_names.h"

#include <QDBusConnectionInterface>

namespace kromvi {

ApplicationService::ApplicationService(BusRequests requests, QObject* parent)
    : QObject(parent), requests_(std::move(requests)) {
    // Each adaptor becomes a child of the service, which therefore deletes it, and ExportAdaptors
    // in Claim finds it through that parentage.
    new FreedesktopApplicationAdaptor(this);
    new KromviAdaptor(this);
}

ApplicationService::~ApplicationService() {
    // Undoes Claim in reverse, the name first, so that the name never points at a missing object.
    // Without a successful claim there is nothing to undo.
    if (serving_) {
        bus_.unregisterService(BusName);
        bus_.unregisterObject(BusPath);
    }
}

bool ApplicationService::Claim(QDBusConnection bus) {
    // A repeated claim is a success and leaves the first connection in place, whatever bus is
    // passed.
    if (serving_)
        return true;
    if (!bus.isConnected() || !bus.interface())
        return false;
    bus_ = bus;
    // The object first: whoever sees the name finds it there.
    if (!bus_.registerObject(BusPath, this, QDBusConnection::ExportAdaptors))
        return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_.interface()->registerService(BusName, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    // DontQueueService makes a name that is already taken come back as not registered, so only
    // real ownership counts as serving; an error reply from the bus counts as a failure too.
    serving_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    // The object was exported ahead of the name and is withdrawn again here, which leaves a later
    // claim free to start afresh.
    if (!serving_)
        bus_.unregisterObject(BusPath);
    return serving_;
}

FreedesktopApplicationAdaptor::FreedesktopApplicationAdaptor(ApplicationService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

void FreedesktopApplicationAdaptor::Activate(const QVariantMap& platform_data) {
    if (service_->requests().activate)
        service_->requests().activate(platform_data);
}

void FreedesktopApplicationAdaptor::ActivateAction(const QString& action_name, const QVariantList&,
                                                   const QVariantMap& platform_data,
                                                   const QDBusMessage& message) {
    if (action_name != PickAction) {
        // A delayed reply keeps Qt from sending its own empty answer, so the caller gets the error
        // alone.
        message.setDelayedReply(true);
        service_->bus().send(message.createErrorReply(
            QDBusError::NotSupported,
            QStringLiteral("Kromvi has no action '%1'.").arg(action_name)));
        return;
    }
    // The caller gets an empty reply once this slot returns; it learns that the request was taken,
    // not how the pick ended.
    if (service_->requests().pick)
        service_->requests().pick(platform_data);
}

void FreedesktopApplicationAdaptor::Open(const QStringList&, const QVariantMap&,
                                         const QDBusMessage& message) {
    // A palette file named to a running Kromvi opens in a program of its own, as it always did.
    message.setDelayedReply(true);
    service_->bus().send(message.createErrorReply(
        QDBusError::NotSupported, QStringLiteral("Kromvi opens each palette file in a program "
                                                 "of its own.")));
}

KromviAdaptor::KromviAdaptor(ApplicationService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

QString KromviAdaptor::Pick(const QString& format, const QDBusMessage& message) {
    message.setDelayedReply(true);
    std::optional<CodeFormat> chosen;
    // An empty format leaves `chosen` empty, which asks for the autocopy notation. A name that is
    // not known is refused before any pick starts.
    if (!format.isEmpty()) {
        chosen = CodeFormatNamed(format.toStdString());
        if (!chosen) {
            service_->bus().send(message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("Unknown format '%1': it is one of %2.")
                    .arg(format, QString::fromStdString(CodeFormatNames()))));
            return {};
        }
    }
    if (!service_->requests().pickCode) {
        service_->bus().send(message.createErrorReply(CancelledError, QString()));
        return {};
    }
    // The answer goes on the connection itself, which outlives the service.
    QDBusConnection bus = service_->bus();
    // The callback holds its own copies of the connection and the message, since this slot returns
    // long before the pick ends. No code becomes CancelledError, the name by which HandPickOver
    // tells a cancelled pick from a failure.
    service_->requests().pickCode(
        chosen, [bus, message](const std::optional<QString>& code) mutable {
            if (code)
                bus.send(message.createReply(*code));
            else
                bus.send(message.createErrorReply(CancelledError,
                                                  QStringLiteral("The pick was cancelled.")));
        });
    return {};
}

} // namespace kromvi
