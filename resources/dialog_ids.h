#pragma once
// Resource ids of dialogs that have none of their own in the original
// resources, one range per area so that each area lists its own:
//   1000-1099 shell and data set      1100-1199 clients and cats
//   1200-1299 tariffs and accounts    1300-1399 printing
//   1400-1499 sheets and lists        1500-1599 reports
//   1600-1699 backup and restore      1700-1799 help texts
// Each area's dialogs_<area>.cpp names its ids as constants beside its templates.
