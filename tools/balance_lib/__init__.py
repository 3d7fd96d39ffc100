"""The balance simulator: many built-in player runs, one process each, and a report of them."""
