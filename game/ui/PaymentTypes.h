#pragma once

// Registers the payment button, exchange and finish offer types that level data can name. Idempotent.
void RegisterPaymentTypes();
