#!/usr/bin/env python3
"""Writes a board game whose every shot is taken: plays `mergeup board` through a pipe, choosing each
shot's column from the board and the waiting value the last shot left, and prints the scenario of the
shots it played (the shape of bench/board_1000_shots.json).

    bench/board_shots.py build/mergeup > bench/board_1000_shots.json
    bench/board_shots.py build/mergeup --shots 1000 --seed 7
"""
import argparse
import json
import subprocess
import sys

ROWS, COLUMNS, LAST_ROW = 7, 5, 5   # row 5 is a column's lowest playable cell


def landing_row(board, column):
    """The cell a shot in `column` comes to rest in: below the column's lowest block."""
    filled = [row for row in range(ROWS) if board[row][column]]
    return filled[-1] + 1 if filled else 0


def group(board, row, column):
    """The cells of equal value joined to (row, column)."""
    value, seen, todo = board[row][column], {(row, column)}, [(row, column)]
    while todo:
        r, c = todo.pop()
        for n in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if n not in seen and 0 <= n[0] <= LAST_ROW and 0 <= n[1] < COLUMNS and board[n[0]][n[1]] == value:
                seen.add(n)
                todo.append(n)
    return seen


def raised(board):
    """Every column's blocks moved up over the empty cells."""
    out = [[0] * COLUMNS for _ in range(ROWS)]
    for c in range(COLUMNS):
        blocks = [board[r][c] for r in range(ROWS) if board[r][c]]
        for r, value in enumerate(blocks):
            out[r][c] = value
    return out


def after(board, column, waiting):
    """A rough model of the shot's chain (the game's own answer is what counts): merges into the cell
    that moved, blocks raised, until nothing merges."""
    row = landing_row(board, column)
    if row > LAST_ROW:
        row = LAST_ROW
        if board[row][column] != waiting:
            return None
    board = [line[:] for line in board]
    board[row][column] = waiting
    moved = [(row, column)]
    while moved:
        r, c = moved.pop()
        cells = group(board, r, c) if board[r][c] else set()
        if len(cells) < 2:
            continue
        value = board[r][c] << (len(cells) - 1)
        for cr, cc in cells:
            board[cr][cc] = 0
        board[r][c] = value
        board = raised(board)
        moved = [(rr, cc) for cc in range(COLUMNS) for rr in range(ROWS) if board[rr][cc] == value]
    return board


def worth(board):
    """More room, and neighbours one merge apart, make a board that lasts."""
    empty = sum(1 for r in range(LAST_ROW + 1) for c in range(COLUMNS) if not board[r][c])
    near = 0
    for r in range(LAST_ROW + 1):
        for c in range(COLUMNS):
            for n in ((r + 1, c), (r, c + 1)):
                if n[0] <= LAST_ROW and n[1] < COLUMNS and board[r][c] and board[n[0]][n[1]]:
                    a, b = sorted((board[r][c], board[n[0]][n[1]]))
                    near += 2 if b == 2 * a else (-1 if b > 8 * a else 0)
    return empty * 10 + near


def choose(board, waiting):
    taking = [(worth(next_board), c) for c in range(COLUMNS) if (next_board := after(board, c, waiting))]
    return max(taking)[1] if taking else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mergeup", help="the mergeup binary")
    parser.add_argument("--shots", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()

    board = [[0] * COLUMNS for _ in range(ROWS)]
    start = {"board": board, "gamepower": 0, "waiting": 2}
    game = subprocess.Popen([args.mergeup, "board", "--seed", str(args.seed)],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    game.stdin.write(json.dumps(start, separators=(",", ":")) + "\n")
    shots, waiting = [], start["waiting"]
    while len(shots) < args.shots:
        column = choose(board, waiting)
        if column is None:
            break
        game.stdin.write(json.dumps({"column": column}) + "\n")
        game.stdin.flush()
        answer = json.loads(game.stdout.readline())
        if not answer["accepted"] or answer["gameOver"]:
            break
        shots.append({"column": column})
        board, waiting = answer["board"], answer["waiting"]
    game.stdin.close()
    game.wait()
    if len(shots) < args.shots:
        sys.exit(f"board_shots: the game was lost after {len(shots)} shots")
    json.dump({"board": start["board"], "gamepower": 0, "shots": shots, "waiting": start["waiting"]},
              sys.stdout, separators=(",", ":"))


if __name__ == "__main__":
    main()
