#pragma once

// The local notifications: the schedule asset, its entry and template records, the controller.
void RegisterNotificationTypes();
