#include "server/built_in_ports.hpp"

#include "finance/collections/posting.hpp"
#include "invoice/conditions/port.hpp"
#include "production/receipts/library.hpp"
#include "production/run/production_library.hpp"
#include "services/messaging/document_mail.hpp"
#include "services/messaging/messenger.hpp"
#include "services/messaging/sms_queue.hpp"
#include "suite/built_in_libraries.hpp"

namespace talvoren {

std::shared_ptr<const Ports> builtInPorts() {
    auto ports = builtInLibraries();
    ports.plug<ConditionsPort>(std::make_shared<ConditionsLibrary>());
    ports.plug<CollectionPort>(std::make_shared<Collections>());
    ports.plug<ProducerReceiptPort>(std::make_shared<ProducerReceipts>());
    ports.plug<ProductionLibraryPort>(std::make_shared<ProductionLibrary>());
    const auto messenger = std::make_shared<Messenger>();
    ports.plug<MessagingPort>(messenger);
    ports.plug<MailPort>(messenger);
    ports.plug<HtmlMailPort>(messenger);
    ports.plug<SmsPort>(std::make_shared<SmsQueue>());
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinting>());
    return std::make_shared<const Ports>(std::move(ports));
}

} // namespace talvoren
