/*
 * Gathers the client details for usage rows on demand: At fills a client's slot from the index
 * entry and the record file on the first request, and later requests get the stored copy.
 */
#include "reports/usage_clients.h"

#include "reports/report_text.h"
#include "store/client_record.h"

namespace pawlodge {

// The file system and the index are held by reference and must outlive this object.
UsageClients::UsageClients(const FileSystem& files, std::string_view dataDirectory,
                           const ClientIndex& index)
    : files_(files),
      dataDirectory_(dataDirectory),
      index_(index),
      clients_(static_cast<std::size_t>(ClientIndex::kSlots)) {}

const UsageClient& UsageClients::At(int position) {
    // Positions outside the index share slot 0, which keeps the access inside the vector.
    const std::size_t slot =
        position > 0 && position < ClientIndex::kSlots ? static_cast<std::size_t>(position) : 0;
    std::optional<UsageClient>& cached = clients_[slot];
    if (cached) {
        return *cached;
    }
    const ClientIndexEntry entry = ClientEntry(index_, position);
    UsageClient client;
    client.surname = entry.surname;
    const Loaded<ClientRecord> loaded = LoadClientRecord(files_, dataDirectory_, entry.stem);
    if (loaded.ok()) {
        const ClientRecord& record = loaded.record;
        client.firstName = record.firstName;
        for (const std::string& line : record.address) {
            client.addressText += line;
            client.addressText += ' ';
        }
        client.catNames =
            JoinNames(record.catName, [](const std::string& name) { return !name.empty(); });
    }
    // A client whose record did not load is stored too, so its file is not tried again.
    cached = std::move(client);
    return *cached;
}

}  // namespace pawlodge
