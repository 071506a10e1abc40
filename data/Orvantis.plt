; Orvantis palette: the built-in lilacs and violet. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$000000
Color_Planets_Metka_Chart1=$0000FF
Color_Planets_Metka_Chart2=$FF0000
Color_ZodiacColor1=$FFCCCC
Color_ZodiacColor2=$FF3399
Color_ZodiacColor3=$FFCCFF
Color_ZodiacColor4=$CC99CC
Color_Card_Cusp_Chart1=$0000FF
Color_Second_Wheel_Filler=$FFCCFF
