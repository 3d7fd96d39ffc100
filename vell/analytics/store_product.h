#pragma once

#include <string>

namespace vell {

// What analytics reads of a product the store sold.
struct StoreProduct {
    std::string ProductId;
    double LocalizedPrice = 0;
    // ISO 4217.
    std::string IsoCurrencyCode;
    // The store's receipt, JSON text.
    std::string Receipt;
    std::string TransactionId;
};

}  // namespace vell
